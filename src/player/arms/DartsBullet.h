#pragma once
#include "player/arms/Bullet.h"

namespace sk {

// A thrown dart: spins in flight, sticks where it lands and pushes or breaks props.
class DartsBullet : public Bullet {
public:
    void Start() override;
    void Update() override;
    void Effect() override;
    void Expression(GameObject* target) override;
};

}  // namespace sk
