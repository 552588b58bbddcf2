#pragma once
#include <string_view>
#include <vector>

#include "platform/math/Mathf.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

namespace sk {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;

    Rigidbody* rigidbody() const;     // the body the collider is a part of, if any
    GameObject* gameObject() const;   // that body's object, or the collider's own when static
    Transform* transform() const;
};

// Queries and settings of the one physics world. Queries see every enabled collider, triggers
// included, with transforms as they are at the moment of the call; rays do not filter by layer
// and do not hit a collider they start inside.
class Physics {
public:
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity);
    // Colliders touching or inside the sphere, each once.
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius);

    static Vector3 gravity();
    static void SetGravity(Vector3 g);

    // Layers 0..31. Every pair collides unless told otherwise; contacts and events follow it.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Replaces the matrix with the one in a settings document (format in Physics.cpp); `source`
    // names it in error lines. False, with the matrix left as it was, when the document is unreadable.
    static bool LoadLayerCollisionMatrix(std::string_view json, std::string_view source);
    // Reads the resource "physics" (assets/physics.json).
    static void LoadSettings();

    // One physics step of dt seconds followed by its collision and trigger events.
    static void Simulate(float dt);
    // Brings the world up to date with the transforms now (queries and steps do it themselves).
    static void SyncTransforms();
};

}  // namespace sk
