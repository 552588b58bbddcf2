#pragma once
#include <memory>

#include "platform/render/RendererComponent.h"
#include "player/arms/Arms.h"
#include "player/arms/BoombState.h"

namespace sk {

class Material;

// The revolver: keeps firing while the finger stays down; its bullet dismembers.
class Pistol : public Arms {
public:
    static constexpr const char* dartsAnimationName = "Revolver_fire";
    BoombState boombState = BoombState::Ready;  // not read
    Ref<RendererComponent> renderer;
    std::shared_ptr<Material> material;

    void Start() override;
    void Attack(Vector3 pos) override;
    bool FiresWhileHeld() const override { return true; }
    void PlayShotSound(AudioManager& audio) const override;
};

}  // namespace sk
