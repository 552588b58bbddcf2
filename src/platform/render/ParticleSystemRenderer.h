#pragma once
#include <memory>

#include "platform/core/Behaviour.h"

namespace sk {

class Material;
class Texture2D;

// How the ParticleSystem on the same object is drawn: camera-facing squares of each particle's
// size and colour, tinted by the material's colour and textured by its main texture. A material
// with `additive` adds light (flames, sparks); otherwise particles blend by alpha, far ones first.
// A system without this component draws soft round dots with alpha blending; disabling it hides
// the particles.
class ParticleSystemRenderer final : public Behaviour {
public:
    std::shared_ptr<Material> material;

    // The soft round dot drawn when a material has no texture.
    static const std::shared_ptr<Texture2D>& defaultTexture();
};

}  // namespace sk
