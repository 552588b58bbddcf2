#pragma once
// The Bullet side of the physics folder. Only the physics sources include this header.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/RayQuery.h"

namespace sk {

class Collider;
class GameObject;
class Rigidbody;
class Transform;
struct RaycastHit;

namespace detail {

// What a Bullet collision object stands for; its user pointer.
struct WorldObject {
    Rigidbody* body = nullptr;            // set for a body and for a trigger that follows one
    Collider* collider = nullptr;         // the collider of a static or trigger object
    const std::vector<Collider*>* parts = nullptr;  // a body's compound children, by index
    int layer = 0;
    bool trigger = false;
    bool dynamic = false;                 // a body, not kinematic as last applied to Bullet

    Collider* ColliderAt(int childIndex) const;
    GameObject* eventObject() const;      // whose behaviours hear about contacts
};

enum class Placement { None, Static, Part, Trigger };

struct ColliderState {
    Collider* collider = nullptr;
    size_t index = 0;                     // in the world's list
    Rigidbody* body = nullptr;
    Placement placement = Placement::None;
    uint64_t signature = 0;               // the transform chain at the last look
    uint64_t partSignature = 0;           // Part: the chain below the body, and the scale
    bool dirty = true;                    // flags or shape changed
    // World box at the last look.
    Vector3 worldCenter;
    Quaternion worldRotation;
    Vector3 halfExtents;
    // Part and Trigger: the box in the body's frame (unscaled).
    Vector3 bodyCenter;
    Quaternion bodyRotation;
    // Static and Trigger: an object of its own.
    std::unique_ptr<btBoxShape> shape;
    std::unique_ptr<btCollisionObject> object;
    WorldObject info;
};

struct BodyState {
    Rigidbody* body = nullptr;
    size_t index = 0;
    uint64_t signature = 0;
    bool settingsDirty = true;
    bool partsDirty = true;
    bool poseDirty = true;
    std::vector<Collider*> parts;         // solid colliders: the compound's children in order
    std::vector<Collider*> triggers;      // trigger colliders that follow the body
    std::unique_ptr<btCompoundShape> compound;
    std::vector<std::unique_ptr<btBoxShape>> childShapes;
    std::unique_ptr<btRigidBody> rigid;
    Vector3 centerOfMass;                 // in the body's frame
    bool centered = true;                 // the centre of mass is the origin: no offset to turn
    btVector3 inertia{1, 1, 1};           // per kilogram
    bool kinematicInWorld = false;
    Vector3 preStepVelocity;
    WorldObject info;
};

}  // namespace detail

// The one simulated world. Components register while active; everything else is found by
// comparing transforms with what was last seen, before each step and each query.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void Add(Rigidbody* body);
    void Remove(Rigidbody* body);
    void Add(Collider* collider);
    void Remove(Collider* collider);
    void BodyChanged(Rigidbody* body);
    void ColliderChanged(Collider* collider);

    // Cheap when nothing changed since the last look.
    void Sync();
    void Step(float dt);

    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit* closest,
                 std::vector<RaycastHit>* all);
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius);

    Vector3 gravity() const { return gravity_; }
    void SetGravity(Vector3 g);
    bool ignored(int a, int b) const;
    void SetIgnored(int a, int b, bool ignore);
    void SetIgnoreMatrix(const uint32_t (&rows)[32]);

    // Bullet handles for the body methods.
    btRigidBody* rigid(Rigidbody* body);
    static Vector3 ToVector(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
    static btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }

private:
    PhysicsWorld();
    class Filter;
    class Dispatcher;
    struct PendingEvent;
    using Pair = std::pair<const detail::WorldObject*, const detail::WorldObject*>;

    // Before a step, Bullet boxes every active body itself: the sync leaves those boxes to it.
    void SyncAll(bool beforeStep = false);
    static Rigidbody* FindOwner(const Collider* c);
    static Vector3 VelocityOf(const detail::WorldObject* info);
    void SyncCollider(detail::ColliderState& cs);
    void Attach(detail::ColliderState& cs, Rigidbody* owner, detail::Placement placement);
    void Detach(detail::ColliderState& cs);
    void MeasureCollider(detail::ColliderState& cs);
    void SyncBody(detail::BodyState& bs, bool beforeStep);
    void RebuildShape(detail::BodyState& bs);
    void ApplySettings(detail::BodyState& bs);
    void PoseFromTransform(detail::BodyState& bs, bool beforeStep = false);
    void WriteBack(detail::BodyState& bs);
    void PlaceTrigger(detail::ColliderState& cs, const btTransform& bodyPose);
    void AddObject(btCollisionObject* object);
    void Reform(btCollisionObject* object);
    void ReformAll();
    void RemoveObject(btCollisionObject* object, const detail::WorldObject* info);
    void WakeAround(btCollisionObject* object);
    void CollectEvents(std::vector<PendingEvent>& out);
    void Deliver(const std::vector<PendingEvent>& events);
    bool WasTouching(const Pair& key);
    btTransform BodyTransform(const detail::BodyState& bs, Vector3 position, Quaternion rotation) const;

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<Dispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<Filter> filter_;
    btEmptyShape emptyShape_;

    std::vector<std::unique_ptr<detail::BodyState>> bodies_;
    std::vector<std::unique_ptr<detail::ColliderState>> colliders_;
    bool ownersDirty_ = true;
    bool dirty_ = true;                   // something registered, left or changed settings
    bool stepDirty_ = true;               // a collider left: the step looks even if nothing moved
    uint64_t seenChanges_ = 0;            // Transform::changeCount() at the last look
    uint64_t seenLayers_ = 0;             // GameObject::layerChangeCount() at the last look
    // Pairs touching after the last step, sorted; the next step's list is built beside it.
    // Each manifold touching after a step carries that step's stamp, and each one looked at carries
    // it as seen (Bullet leaves both fields unused).
    std::vector<Pair> touching_, nowTouching_;
    bool touchingSorted_ = true;
    int touchStamp_ = 1;
    std::vector<char> wasActive_;
    detail::RayQuery rays_;
    Vector3 gravity_{0, -9.81f, 0};
    uint32_t ignore_[32] = {};
};

}  // namespace sk
