#pragma once
#include "player/arms/ThrowingArms.h"

namespace sk {

// Throws darts, turning the model in the hand to the target.
class Darts : public ThrowingArms {
public:
    static constexpr const char* dartsAnimationName = "attack";

    bool FiresWhileHeld() const override { return true; }
    void PlayShotSound(AudioManager& audio) const override;

protected:
    const char* ThrowAnimation() const override { return dartsAnimationName; }
    bool TurnsModel() const override { return true; }
};

}  // namespace sk
