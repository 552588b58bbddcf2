#pragma once
#include <memory>
#include <vector>

#include "platform/render/RendererComponent.h"
#include "player/arms/Arms.h"

namespace sk {

class Material;

// The rocket launcher: a gun shot with a muzzle flash at the muzzle.
class RocketLauncher : public Arms {
public:
    static constexpr const char* dartsAnimationName = "RPG_fire";
    Ref<GameObject> shootEffect;  // the muzzle flash, placed at the muzzle
    std::vector<Ref<RendererComponent>> skinnedMeshRenderers;
    std::shared_ptr<Material> material;

    void Start() override;
    void Attack(Vector3 pos) override;
    void PlayShotSound(AudioManager& audio) const override;
};

}  // namespace sk
