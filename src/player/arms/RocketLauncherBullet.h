#pragma once
#include "platform/core/Ref.h"
#include "player/arms/Bullet.h"

namespace sk {

// A rocket: blasts where it lands, killing every creature within its radius.
class RocketLauncherBullet : public Bullet {
public:
    Ref<GameObject> boombEffect;  // explosion template
    float radius = 1;             // blast radius

    void Effect() override;

protected:
    void Impact(GameObject* struck) override;
};

}  // namespace sk
