#pragma once
#include "player/arms/Bullet.h"

namespace sk {

// A thrown kunai: sticks where it lands, moves onto a struck creature, pushes props.
class KunaiBullet : public Bullet {
public:
    void Start() override;
    void Effect() override;
    void Expression(GameObject* target) override;
};

}  // namespace sk
