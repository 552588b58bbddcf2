#pragma once
#include "platform/core/Component.h"

namespace sk {

class Worm;

// Tuning record on a path node: overrides the movement and idle values of the node's creatures
// and of the small copies a dying big one leaves.
class WormInitData : public Component {
public:
    // Copies the nine values into the creature; nothing else of it changes.
    void InitWrom(Worm* worm) const;

    float rotationAimSpeed = 4;
    float walkSpeed = 0.5f;     // units/s
    float runSpeed = 1;         // units/s
    float fireSpeed = 5;
    float idleMinTimeWalk = 0.2f;  // s
    float idleMaxTimeWalk = 0.3f;  // s
    float idleMinTimeRun = 0;      // s
    float idleMaxTimeRun = 0;      // s
    float shockRange = 2;
};

}  // namespace sk
