#pragma once
#include <vector>

#include "player/arms/Arms.h"
#include "player/arms/BoombState.h"

namespace sk {

class Animator;
class BoombBullet;

// The remote bomb: throws bombs that stick where they land, then sets all of them off at once
// from the remote (a tap on the detonator, or the Space key).
class Boomb : public Arms {
public:
    static constexpr const char* dartsAnimationName = "attack";
    // Bombs thrown and not yet set off, in throwing order; kept across levels.
    static std::vector<Ref<BoombBullet>> boombBullets;

    Ref<GameObject> boomb;          // the bomb model in the hand
    Ref<GameObject> remoteControl;  // the remote model in the hand
    Ref<GameObject> boombButton;    // shown while the weapon is active
    Ref<Animator> animatorBoomb;    // plays "On" when the remote is pressed
    BoombState boombState = BoombState::Ready;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Attack(Vector3 pos) override;
    bool FiresOnRelease() const override { return true; }
    void DetonateBoomb();
    void ShowGetObject() override;
    void ShowLoseObject() override;
};

}  // namespace sk
