#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace sk {

// Axes a body may not move along or turn about, in world axes.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

enum class ForceMode {
    Force,           // newtons, spread over the next physics step (mass matters)
    Acceleration,    // metres per second squared over the next step (mass ignored)
    Impulse,         // newton seconds, at once (mass matters)
    VelocityChange,  // metres per second, at once (mass ignored)
};

namespace detail {
struct BodyState;
}
template <class C>
class ClassBuilder;

// A simulated body. Colliders on its object and on descendants (up to the next body) are its
// parts. Dynamic bodies write their pose to the transform after each physics step; kinematic
// bodies follow the transform and push dynamic ones out of the way.
class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }  // kilograms
    void SetMass(float mass);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    // Freezing an axis also stops any motion along or about it.
    void SetConstraints(RigidbodyConstraints constraints);

    Vector3 velocity() const;                   // metres per second
    void SetVelocity(Vector3 v);
    Vector3 angularVelocity() const;            // radians per second, world axes
    void SetAngularVelocity(Vector3 w);
    Vector3 worldCenterOfMass() const;

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // Pushes away from `position` at the centre of mass with force × (1 − distance / radius);
    // nothing at or beyond the radius.
    void AddExplosionForce(float force, Vector3 position, float radius, ForceMode mode = ForceMode::Force);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(ClassBuilder<Rigidbody>& r);

private:
    friend class PhysicsWorld;
    void Changed();

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    // Kept while the body is out of the world, handed over when it enters.
    Vector3 velocity_;
    Vector3 angularVelocity_;
    detail::BodyState* state_ = nullptr;  // set while the body is in the world
};

}  // namespace sk
