#pragma once
#include "player/arms/ThrowingArms.h"

namespace sk {

// Throws kunai; unlike the darts the hand's model is not turned to the target.
class Kunai : public ThrowingArms {
public:
    static constexpr const char* dartsAnimationName = "attack_2";

protected:
    const char* ThrowAnimation() const override { return dartsAnimationName; }
    bool TurnsModel() const override { return false; }
};

}  // namespace sk
