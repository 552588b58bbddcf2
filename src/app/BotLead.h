#pragma once
#include "platform/math/Vector3.h"

namespace sk {

// Aiming ahead of a moving creature: a thrown dart takes a third of a second across the room, a
// running creature has moved its own length several times over by then. The perfect player
// aims where the creature will be when the projectile gets there.
class Player;

class BotLead {
public:
    // The creature's velocity from its positions frame to frame; a new subject starts at rest.
    void See(const void* subject, float now, Vector3 world);
    Vector3 velocity() const { return velocity_; }

    // Where a projectile of `speed` leaving `muzzle` meets a creature at `position` moving at
    // `velocity`; `position` itself when the projectile has no speed.
    // Where to aim the weapon in the player's hand at a creature now at `position`.
    Vector3 Aim(const Player* player, Vector3 position) const;
    static Vector3 Intercept(Vector3 muzzle, float speed, Vector3 position, Vector3 velocity);

private:
    const void* subject_ = nullptr;
    float time_ = 0;
    Vector3 last_;
    Vector3 velocity_;
};

}  // namespace sk
