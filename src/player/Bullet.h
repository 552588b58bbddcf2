#pragma once
#include "platform/core/Behaviour.h"

namespace sk {

class GameObject;

// A projectile: flies along its forward axis until a one-unit look-ahead ray touches a collider,
// then stops there, kills a struck creature, disturbs the ones nearby and plays its effects.
class Bullet : public Behaviour {
public:
    float speed = 1;           // units per second
    float distanceWall = 0.5f; // wall creatures closer than this to the impact drop
    bool isMove = true;        // in flight
    float checkRange = 0;      // not read

    void Update() override;

    // Called once at the impact, in this order.
    virtual void Effect() {}
    virtual void Expression(GameObject* target) {}

protected:
    // Whether the impact struck a live creature: its tag changes as it dies, before Expression.
    bool StruckWorm(GameObject* target) const;

private:
    bool struckLiveWorm_ = false;
};

}  // namespace sk
