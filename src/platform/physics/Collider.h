#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace sk {

class Rigidbody;
namespace detail {
struct ColliderState;
}
template <class C>
class ClassBuilder;

// A collision volume. Sized by its object's world scale and following it; without a body on its
// object or an ancestor it is static and follows its transform, otherwise it is part of that body.
class Collider : public Component {
public:
    ~Collider() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Triggers report overlaps (OnTriggerEnter) and push nothing. Rays and overlaps find them.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // The body this collider is a part of, or nothing for a static collider.
    Rigidbody* attachedRigidbody() const;

    // The box in the object's local space, before its scale.
    virtual Vector3 localCenter() const = 0;
    virtual Vector3 localSize() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(ClassBuilder<Collider>& r);

protected:
    Collider() = default;
    // Subclasses call this when their shape changes.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    bool enabled_ = true;
    bool isTrigger_ = false;
    detail::ColliderState* state_ = nullptr;  // set while the collider is in the world
};

}  // namespace sk
