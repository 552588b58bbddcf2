#pragma once
#include "player/arms/Arms.h"

namespace sk {

// The thrown weapons (darts, kunai): ready from their first frame, one projectile per throw.
// Documents name only the kinds, so this base is not registered.
class ThrowingArms : public Arms {
public:
    void Awake() override;
    void OnEnable() override {}  // keeps the ready flag as it was
    void Attack(Vector3 pos) override;

protected:
    // The hand's animation that throws this kind.
    virtual const char* ThrowAnimation() const = 0;
    // Whether the model in the hand turns to the target as it throws.
    virtual bool TurnsModel() const = 0;
};

}  // namespace sk
