#pragma once
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace sk {

class GameObject;
class Hunt;
class Transform;
class Worm;

// A projectile: flies along its forward axis until a one-unit look-ahead ray touches a collider,
// then stops there, kills a struck creature, disturbs the ones nearby and plays its effects.
class Bullet : public Behaviour {
public:
    float speed = 1;           // units per second
    float distanceWall = 0.5f; // wall creatures closer than this to the impact drop
    bool isMove = true;        // in flight
    float checkRange = 0;      // not read
    Ref<Hunt> hunt;            // handed by the weapon that fired it

    void Update() override;

    // Called once at the impact, in this order.
    virtual void Effect() {}
    virtual void Expression(GameObject* target) {}

    // Lifetime of the thrown kinds, from the throw: 7 s, then a 0.2 s shrink.
    Coroutine DestoryDarts();

protected:
    // One flight step: advances and, on a hit, stops at the hit point at the scene root.
    // Returns the object hit (the rigid body's object for a body's collider), or null.
    GameObject* Advance();
    // What the impact does: the struck creature, the creatures nearby, the effects.
    virtual void Impact(GameObject* struck);
    // How a struck creature dies.
    virtual void KillStruck(Worm* worm);
    // Shock within the current creature's shockRange; with `fall`, wall creatures within
    // distanceWall drop too.
    void DisturbNearby(bool fall);
    // A blast at centre: creatures within radius die, the others within distanceWall drop, and
    // any within shockRange are shocked as well. `measured`, when set, hears each distance first.
    void Blast(Vector3 centre, float radius, float shockRange, const std::function<void(float)>& measured = {});
    // Whether the impact struck a live creature: its tag changes as it dies, before Expression.
    bool StruckWorm(GameObject* target) const;
    // The visible model: first child of the root's first child.
    Transform* Model() const;
    // A copy of an effect template (none: nothing) standing at `at` for `seconds`.
    static void ShowEffect(GameObject* effect, Vector3 at, float seconds);
    // The impact effect of the Effect component, stuck to the model.
    void EffectOnModel();
    // Sticks to what was hit (not to room geometry) and pushes it towards its origin.
    void StickTo(GameObject* target);

private:
    bool struckLiveWorm_ = false;
};

}  // namespace sk
