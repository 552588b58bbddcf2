/*
 * Declares a gun that gives StartGun several renderers and one material, and leaves the firing
 * mode to Arms.
 */
#pragma once
#include <memory>
#include <vector>

#include "platform/render/RendererComponent.h"
#include "player/arms/Arms.h"
#include "player/arms/BoombState.h"

namespace sk {

class Material;

// The pistol: one shot per press.
class PistolR9 : public Arms {
public:
    static constexpr const char* dartsAnimationName = "M9_fire";
    BoombState boombState = BoombState::Ready;  // not read
    std::vector<Ref<RendererComponent>> skinnedMeshRenderers;
    // Shared ownership keeps the material alive for as long as this weapon holds it.
    std::shared_ptr<Material> material;

    void Start() override;
    void Attack(Vector3 pos) override;
    void PlayShotSound(AudioManager& audio) const override;
};

}  // namespace sk
