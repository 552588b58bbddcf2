/*
 * Ties a collider's life to the physics world: enabling adds it, disabling or destroying removes
 * it, and setters report changes through ShapeChanged.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace sk {

SK_COMPONENT(Collider, Component) { Collider::Reflect(r); }

void Collider::Reflect(ClassBuilder<Collider>& r) {
    r.Field("enabled", &Collider::enabled_);
    r.Field("isTrigger", &Collider::isTrigger_);
}

// Also covers a collider destroyed without OnDisable; Remove returns at once when it is already
// out of the world.
Collider::~Collider() { PhysicsWorld::Get().Remove(this); }

void Collider::OnEnable() { PhysicsWorld::Get().Add(this); }
void Collider::OnDisable() { PhysicsWorld::Get().Remove(this); }
void Collider::OnDestroy() { PhysicsWorld::Get().Remove(this); }

// The collider stays registered; the next sync withdraws or restores its shape.
void Collider::SetEnabled(bool enabled) {
    enabled_ = enabled;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::ShapeChanged() { PhysicsWorld::Get().ColliderChanged(this); }

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

}  // namespace sk
