#pragma once
#include <vector>

#include "platform/math/Vector3.h"

namespace sk {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;            // points away from the other collider, towards this one
    float separation = 0;      // negative while the two overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What OnCollisionEnter hands to each side: everything is about the other side.
struct Collision {
    Collider* collider = nullptr;       // the other side's collider
    std::vector<ContactPoint> contacts;
    Vector3 relativeVelocity;           // the other side's velocity minus this side's, before the step

    Rigidbody* rigidbody() const;       // the other side's body, if it has one
    GameObject* gameObject() const;     // its body's object, or the collider's own when static
    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace sk
