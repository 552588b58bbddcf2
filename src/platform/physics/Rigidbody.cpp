/*
 * Carries a body's settings, velocities and pushes across to the Bullet body the physics world
 * holds for it. Setters store their value here and then notify the world; velocity and force
 * setters run the world's Sync() first and write to the Bullet body directly. While there is no
 * Bullet body, velocities are parked in the component's own fields and forces are dropped. A
 * kinematic body in the world ignores both.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"

namespace sk {

// The combined names are sums of the single bits: FreezePosition is 2 + 4 + 8 = 14, FreezeRotation
// 16 + 32 + 64 = 112, FreezeAll 126.
SK_ENUM(RigidbodyConstraints, {{"None", RigidbodyConstraints::None},
                               {"FreezePositionX", RigidbodyConstraints::FreezePositionX},
                               {"FreezePositionY", RigidbodyConstraints::FreezePositionY},
                               {"FreezePositionZ", RigidbodyConstraints::FreezePositionZ},
                               {"FreezeRotationX", RigidbodyConstraints::FreezeRotationX},
                               {"FreezeRotationY", RigidbodyConstraints::FreezeRotationY},
                               {"FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ},
                               {"FreezePosition", RigidbodyConstraints::FreezePosition},
                               {"FreezeRotation", RigidbodyConstraints::FreezeRotation},
                               {"FreezeAll", RigidbodyConstraints::FreezeAll}});

SK_COMPONENT(Rigidbody, Component) { Rigidbody::Reflect(r); }

void Rigidbody::Reflect(ClassBuilder<Rigidbody>& r) {
    r.Field("mass", &Rigidbody::mass_);
    r.Field("drag", &Rigidbody::drag_);
    r.Field("angularDrag", &Rigidbody::angularDrag_);
    r.Field("useGravity", &Rigidbody::useGravity_);
    r.Field("isKinematic", &Rigidbody::isKinematic_);
    r.Field("constraints", &Rigidbody::constraints_);
}

namespace {
PhysicsWorld& W() { return PhysicsWorld::Get(); }
btVector3 Bt(Vector3 v) { return PhysicsWorld::ToBt(v); }
Vector3 Sk(const btVector3& v) { return PhysicsWorld::ToVector(v); }
}  // namespace

Rigidbody::Rigidbody() = default;
// One body can reach Remove from here, OnDisable and OnDestroy, so Remove has to accept a body
// that has already left the world.
Rigidbody::~Rigidbody() { W().Remove(this); }

void Rigidbody::OnEnable() { W().Add(this); }
void Rigidbody::OnDisable() { W().Remove(this); }
void Rigidbody::OnDestroy() { W().Remove(this); }

// BodyChanged gets just the pointer, so a setter must store its new value before calling this.
void Rigidbody::Changed() { W().BodyChanged(this); }

void Rigidbody::SetMass(float mass) {
    mass_ = mass;
    Changed();
}
void Rigidbody::SetDrag(float drag) {
    drag_ = drag;
    Changed();
}
void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    Changed();
}
void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    Changed();
}
void Rigidbody::SetIsKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    Changed();
}
void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    Changed();
}

Vector3 Rigidbody::velocity() const {
    btRigidBody* rb = W().rigid(const_cast<Rigidbody*>(this));
    return rb ? Sk(rb->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(Vector3 v) {
    W().Sync();
    btRigidBody* rb = W().rigid(this);
    if (!rb) {
        velocity_ = v;
        return;
    }
    if (isKinematic_) return;
    // Bullet does not apply the linear factor in setLinearVelocity, so it is done here: a factor
    // of (1, 0, 1) turns (3, 4, 5) into (3, 0, 5).
    rb->setLinearVelocity(Bt(v) * rb->getLinearFactor());
    // Bullet does not move a sleeping body, so the new velocity would show no effect until
    // something else woke it.
    rb->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    btRigidBody* rb = W().rigid(const_cast<Rigidbody*>(this));
    return rb ? Sk(rb->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
    W().Sync();
    btRigidBody* rb = W().rigid(this);
    if (!rb) {
        angularVelocity_ = w;
        return;
    }
    if (isKinematic_) return;
    rb->setAngularVelocity(Bt(w) * rb->getAngularFactor());
    rb->activate(true);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    W().Sync();
    const Transform* t = transform();
    // Outside the world there is no computed centre of mass, and the transform's position stands
    // in for it.
    if (!state_) return t->position();
    return t->position() + t->rotation() * state_->centerOfMass;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    W().Sync();
    btRigidBody* rb = W().rigid(this);
    if (!rb || isKinematic_) return;
    btVector3 f = Bt(force);
    switch (mode) {
        case ForceMode::Force: rb->applyCentralForce(f); break;
        // Bullet multiplies by the inverse mass again, which cancels the division. For a mass of
        // 4, an acceleration of 10 becomes a force of 10 / 0.25 = 40, and 40 × 0.25 gives 10 back.
        case ForceMode::Acceleration: rb->applyCentralForce(f / rb->getInvMass()); break;
        case ForceMode::Impulse: rb->applyCentralImpulse(f); break;
        case ForceMode::VelocityChange: rb->applyCentralImpulse(f / rb->getInvMass()); break;
    }
    rb->activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    W().Sync();
    btRigidBody* rb = W().rigid(this);
    if (!rb || isKinematic_) return;
    btVector3 t = Bt(torque);
    // Modes that ignore mass work through the inertia: torque = I × angular acceleration.
    auto inertia = [rb](const btVector3& v) {
        const btMatrix3x3& inv = rb->getInvInertiaTensorWorld();
        // A zero determinant means the tensor has no inverse, as when the body cannot be turned;
        // the torque is then zero instead of a division by zero.
        return inv.determinant() != 0 ? inv.inverse() * v : btVector3(0, 0, 0);
    };
    switch (mode) {
        case ForceMode::Force: rb->applyTorque(t); break;
        case ForceMode::Acceleration: rb->applyTorque(inertia(t)); break;
        case ForceMode::Impulse: rb->applyTorqueImpulse(t); break;
        case ForceMode::VelocityChange: rb->applyTorqueImpulse(inertia(t)); break;
    }
    rb->activate(true);
}

void Rigidbody::AddExplosionForce(float force, Vector3 position, float radius, ForceMode mode) {
    Vector3 offset = worldCenterOfMass() - position;
    float distance = offset.magnitude();
    // Written as a negation so that a NaN distance is rejected too. Past this line the radius is
    // above zero and the factor lies in (0, 1]: force 100 at distance 2 of radius 5 gives 100 × (1
    // − 0.4) = 60.
    if (!(distance < radius)) return;
    AddForce(offset.normalized() * (force * (1.0f - distance / radius)), mode);
}

void Rigidbody::Sleep() {
    W().Sync();
    btRigidBody* rb = W().rigid(this);
    if (!rb || isKinematic_) return;
    // Sleeping does not clear velocities in Bullet, so a body put to sleep in motion would carry
    // on moving once woken.
    rb->setLinearVelocity(btVector3(0, 0, 0));
    rb->setAngularVelocity(btVector3(0, 0, 0));
    rb->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (btRigidBody* rb = W().rigid(this)) rb->activate(true);
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* rb = W().rigid(const_cast<Rigidbody*>(this));
    return rb && rb->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace sk
