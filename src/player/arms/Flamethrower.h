#pragma once
#include "player/arms/Arms.h"

namespace sk {

// Fires bursts of flame while the finger stays down; each burst follows the weapon.
class Flamethrower : public Arms {
public:
    Ref<GameObject> fire;  // not read
    float distance = 4;    // not read

    void OnEnable() override {}  // keeps the ready flag as it was
    void Attack(Vector3 pos) override;
    bool FiresWhileHeld() const override { return true; }
    bool FiresAsStream() const override { return true; }
    void PlayShotSound(AudioManager& audio) const override;
};

}  // namespace sk
