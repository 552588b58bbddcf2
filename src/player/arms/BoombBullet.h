#pragma once
#include "platform/core/Ref.h"
#include "player/arms/Bullet.h"

namespace sk {

class Animator;

// A thrown bomb: spins in flight, rests upright where it lands and blasts when set off.
class BoombBullet : public Bullet {
public:
    float quietTime = 0.2f;  // fuse between the command and the blast
    float radius = 1;        // blast radius
    float force = 10;        // push given to creatures
    float boombTime = 3;     // not read
    Ref<Animator> animator;  // not used beyond its look-up
    static constexpr const char* idle = "idle";
    static constexpr const char* exp = "exp";
    Ref<GameObject> effect;  // explosion template

    void Start() override;
    void Update() override;
    void Effect() override;

    // Run by the weapon: the fuse, the blast, the bomb's removal.
    Coroutine BoombBurst();

protected:
    void Impact(GameObject* struck) override;
};

}  // namespace sk
