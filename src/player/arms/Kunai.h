#pragma once
#include "player/arms/Arms.h"

namespace sk {

// Throws kunai; unlike the darts the hand's model is not turned to the target.
class Kunai : public Arms {
public:
    static constexpr const char* dartsAnimationName = "attack_2";

    void Awake() override;
    void OnEnable() override {}  // keeps the ready flag as it was
    void Attack(Vector3 pos) override;
};

}  // namespace sk
