#pragma once
#include "player/arms/Arms.h"

namespace sk {

// Throws darts.
class Darts : public Arms {
public:
    static constexpr const char* dartsAnimationName = "attack";

    void Awake() override;
    void OnEnable() override {}  // keeps the ready flag as it was
    void Attack(Vector3 pos) override;
    bool FiresWhileHeld() const override { return true; }
    void PlayShotSound(AudioManager& audio) const override;
};

}  // namespace sk
