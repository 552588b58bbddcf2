/*
 * Declares a crossbow weapon that adds a renderer and a material to Arms and overrides its start,
 * attack and shot sound.
 */
#pragma once
#include <memory>

#include "platform/render/RendererComponent.h"
#include "player/arms/Arms.h"

namespace sk {

// A forward declaration is enough, because a shared_ptr member may point to an incomplete type.
class Material;
class RendererComponent;

// A crossbow.
class Bolt : public Arms {
public:
    static constexpr const char* dartsAnimationName = "Crossbow_fire";
    Ref<RendererComponent> renderer;
    std::shared_ptr<Material> material;

    void Start() override;
    void Attack(Vector3 pos) override;
    void PlayShotSound(AudioManager& audio) const override;
};

}  // namespace sk
