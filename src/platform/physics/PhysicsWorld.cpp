/*
 * Mirrors the scene's bodies and colliders in a Bullet world, steps it, and turns its contacts
 * into enter events and its trees into query results. Changes mostly set dirty flags; SyncAll
 * later compares transform signatures and redoes what differs, colliders first because they decide
 * what a body's shape is made of. Solid colliders under a body are merged into its shape, while
 * static colliders and triggers get a collision object of their own. Step syncs, simulates, writes
 * dynamic poses back to the transforms, gathers new touches and delivers them last, since handlers
 * may change the world.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <functional>
#include <limits>

#include "platform/core/Behaviour.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Text.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace sk {

using detail::BodyState;
using detail::ColliderState;
using detail::Placement;
using detail::WorldObject;

namespace {

// A contact closer than this starts a touch; it lasts while Bullet keeps the contact.
constexpr float kTouchDistance = 0.001f;
// Keeps a collider scaled flat on some axis a real box, and its volume above zero for the centre
// of mass.
constexpr float kMinHalfExtent = 1e-4f;
// Bullet multiplies the friction of the two sides, so a contact between two objects made here has
// 0.6 * 0.6 = 0.36.
constexpr float kFriction = 0.6f;

// Changes whenever the transform or one of its ancestors changes, or the chain is rebuilt.
uint64_t Signature(const Transform* t) {
    // Hashes the address and version of each transform up to the root. The address matters as well
    // as the version: a new parent may happen to have the same version as the old one.
    uint64_t h = 1469598103934665603ull;
    for (; t; t = t->parent()) {
        h = (h ^ reinterpret_cast<uintptr_t>(t)) * 1099511628211ull;
        h = (h ^ t->version()) * 1099511628211ull;
    }
    return h;
}

// Changes when a part's place in its body's frame may have: a transform between the two moved
// or was re-parented, or a scale changed. The body's own pose is left out: the part rides on it.
uint64_t PartSignature(const Transform* t, const Transform* bodyTransform) {
    // For a collider on the body's own object the loop adds nothing and the scale alone counts.
    // The scale is the world one, so scaling an ancestor above the body is noticed too.
    uint64_t h = 1469598103934665603ull;
    for (const Transform* p = t; p && p != bodyTransform; p = p->parent()) {
        h = (h ^ reinterpret_cast<uintptr_t>(p)) * 1099511628211ull;
        h = (h ^ p->version()) * 1099511628211ull;
    }
    Vector3 scale = t->lossyScale();
    for (float f : {scale.x, scale.y, scale.z}) {
        uint32_t bits;
        // Hashes the exact bits, so the smallest change of scale counts; a needless difference
        // costs one more measurement, which Near then judges.
        std::memcpy(&bits, &f, sizeof bits);
        h = (h ^ bits) * 1099511628211ull;
    }
    return h;
}

// The tolerance is absolute up to 1 and grows with the value beyond it, as float rounding does:
// 1e-6 at 0.5, but 0.001 at 1000.
bool Near(Vector3 a, Vector3 b) {
    constexpr float eps = 1e-6f;
    auto close = [](float x, float y) { return std::fabs(x - y) <= eps * std::max(1.0f, std::fabs(x)); };
    return close(a.x, b.x) && close(a.y, b.y) && close(a.z, b.z);
}

// q and -q are the same rotation, hence the absolute value. The dot is the cosine of half the
// angle between the two, so the limit lets through about 0.05 degrees.
bool Near(Quaternion a, Quaternion b) { return std::fabs(Quaternion::Dot(a, b)) >= 1.0f - 1e-7f; }

btQuaternion BtQuat(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
Quaternion ToQuat(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// Gives null for an object without a user pointer, such as the probe of OverlapSphere.
const WorldObject* InfoOf(const btCollisionObject* o) {
    return o ? static_cast<const WorldObject*>(o->getUserPointer()) : nullptr;
}

template <class T>
void EraseValue(std::vector<T>& v, const T& value) {
    v.erase(std::remove(v.begin(), v.end(), value), v.end());
}

// Removes entry i in constant time: the last entry takes its place and learns its new index.
template <class T>
void EraseIndexed(std::vector<std::unique_ptr<T>>& v, size_t i) {
    // Overwriting the slot, or popping it below, frees the removed state, so callers must have
    // cleared the pointer to it beforehand. Order is not kept: of five entries, removing entry 1
    // puts entry 4 in its place.
    if (i + 1 != v.size()) {
        v[i] = std::move(v.back());
        v[i]->index = i;
    }
    v.pop_back();
}

}  // namespace

// Finds the collider behind a contact. Static colliders and triggers name theirs directly; for a
// body the contact's child index picks the part, which works because RebuildShape adds the
// children in the order of the parts list. An index outside the list gives null.
Collider* WorldObject::ColliderAt(int childIndex) const {
    if (collider) return collider;
    if (parts && parts->size() == 1) return parts->front();  // a body of one box has no compound
    if (parts && childIndex >= 0 && childIndex < static_cast<int>(parts->size()))
        return (*parts)[static_cast<size_t>(childIndex)];
    return nullptr;
}

// The body goes first, so a touch on a child part, or on a trigger under a body, is reported to
// the body's object.
GameObject* WorldObject::eventObject() const {
    if (body) return body->gameObject();
    return collider ? collider->gameObject() : nullptr;
}

// What the pair filters ask of an object, packed into its Bullet user index: they run for every
// pair Bullet looks at, and the index sits in memory Bullet has just read. -1 (Bullet's default)
// for an object of no collider.
constexpr int kLayerBits = 0x3f;  // 0..31, or 32 for a layer outside the matrix
// These flags lie above the six layer bits, whose largest value, 32, still fits below them.
constexpr int kTriggerBit = 1 << 6, kDynamicBit = 1 << 7, kBodyBit = 1 << 8;

// A dynamic body on layer 10 gives 10 + 128 + 256 = 394; a static trigger on layer 3 gives 3 + 64
// = 67. Layers out of range become 32, which ignored() answers with false, so such objects collide
// regardless of the matrix.
int FilterWord(const WorldObject* o) {
    if (!o) return -1;
    int layer = o->layer >= 0 && o->layer <= 31 ? o->layer : 32;
    return layer | (o->trigger ? kTriggerBit : 0) | (o->dynamic ? kDynamicBit : 0) | (o->body ? kBodyBit : 0);
}

// Which pairs may touch: parts of one body never; two solids only when one is a dynamic body;
// a trigger only when one side belongs to a body; and never across ignored layers. Two solids
// of one body are one compound object, so only a trigger can meet its own body.
static bool MayTouch(const btCollisionObject* a, const btCollisionObject* b, const PhysicsWorld& world) {
    int fa = a->getUserIndex(), fb = b->getUserIndex();
    if (fa < 0 || fb < 0) return true;
    if ((fa | fb) & kTriggerBit) {
        // At least one side is a trigger here. With no body on either side both are static, and
        // static things do not report each other.
        if (!((fa | fb) & kBodyBit)) return false;
        // The infos are read only when both sides have a body, which keeps the common case to the
        // two words.
        if ((fa & fb & kBodyBit) && InfoOf(a)->body == InfoOf(b)->body) return false;
    } else if (!((fa | fb) & kDynamicBit)) {
        // Neither side can be pushed: static against kinematic, or two kinematic bodies.
        return false;
    }
    return !world.ignored(fa & kLayerBits, fb & kLayerBits);
}

// Bullet asks this when two boxes start to overlap, and a refused pair is not kept. A later change
// of rule therefore reaches it only once the object is added again, which is what Reform does.
class PhysicsWorld::Filter : public btOverlapFilterCallback {
public:
    explicit Filter(const PhysicsWorld& w) : world_(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        return MayTouch(a, b, world_);
    }

private:
    const PhysicsWorld& world_;
};

// Asks the same question again every step: kinematic switches and layers change at run time.
class PhysicsWorld::Dispatcher : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration* config, const PhysicsWorld& w) : btCollisionDispatcher(config), world_(w) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        // Two sleeping sides are not tested again. Their manifold keeps its points, so
        // CollectEvents goes on counting them as touching and waking up raises no second event.
        if (!a->isActive() && !b->isActive()) return false;
        return MayTouch(a, b, world_);
    }

private:
    const PhysicsWorld& world_;
};

// One new touch, held until Deliver. Velocities and contacts are copied and the objects held
// through Ref, because handlers for earlier events run in between and may destroy things or step
// the world.
struct PhysicsWorld::PendingEvent {
    bool trigger = false;
    Ref<GameObject> objectA, objectB;
    Ref<Collider> colliderA, colliderB;
    Vector3 velocityA, velocityB;
    std::vector<ContactPoint> contactsOfA;  // as seen from A
};

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: components may unregister during static destruction.
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

PhysicsWorld::PhysicsWorld() {
    // Bullet's pieces keep pointers to each other, so they are made in order of need:
    // configuration, dispatcher, broadphase and solver, then the world. The filter is set before
    // there are any objects, so no pair forms without being asked about.
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<Dispatcher>(config_.get(), *this);
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get());
    filter_ = std::make_unique<Filter>(*this);
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // Static objects only move when game code moves them; their boxes are updated then.
    world_->setForceUpdateAllAabbs(false);
    world_->setGravity(ToBt(gravity_));
}

// ---- registration ----

void PhysicsWorld::Add(Rigidbody* body) {
    if (body->state_) return;
    auto bs = std::make_unique<BodyState>();
    bs->body = body;
    bs->index = bodies_.size();
    // Mass and shape are placeholders. ApplySettings below sets the real mass, and RebuildShape
    // sets the shape and puts the body into the Bullet world.
    btRigidBody::btRigidBodyConstructionInfo ci(1, nullptr, &emptyShape_);
    bs->rigid = std::make_unique<btRigidBody>(ci);
    bs->info.body = body;
    bs->info.parts = &bs->parts;
    // The info lives inside the heap-allocated BodyState, so its address stays the same while
    // bodies_ grows or is reordered.
    bs->rigid->setUserPointer(&bs->info);
    // Velocities go in before ApplySettings, which clears them for a kinematic body and along
    // frozen axes.
    bs->rigid->setLinearVelocity(ToBt(body->velocity_));
    bs->rigid->setAngularVelocity(ToBt(body->angularVelocity_));
    body->state_ = bs.get();
    ApplySettings(*bs);
    bodies_.push_back(std::move(bs));
    // The new body may be a nearer owner for colliders below it, so the next sync looks up every
    // collider's owner again.
    ownersDirty_ = dirty_ = true;
}

void PhysicsWorld::Remove(Rigidbody* body) {
    BodyState* bs = body->state_;
    if (!bs) return;
    // Done while body->state_ is still set, because Detach reaches the parts and triggers lists
    // through it. The dirty colliders then find another body further up, or become static.
    for (auto& cs : colliders_)
        if (cs->body == body) {
            Detach(*cs);
            cs->dirty = true;
        }
    // Kept on the component, so that adding the body again carries on with the same motion.
    body->velocity_ = ToVector(bs->rigid->getLinearVelocity());
    body->angularVelocity_ = ToVector(bs->rigid->getAngularVelocity());
    if (bs->rigid->getBroadphaseHandle()) {
        // Waking comes before removal, since it needs the object's box in the world. Passing the
        // info also drops its touches, which hold the address of a state about to be freed.
        WakeAround(bs->rigid.get());
        RemoveObject(bs->rigid.get(), &bs->info);
    }
    body->state_ = nullptr;
    EraseIndexed(bodies_, bs->index);
    ownersDirty_ = dirty_ = true;
}

void PhysicsWorld::Add(Collider* collider) {
    if (collider->state_) return;
    auto cs = std::make_unique<ColliderState>();
    cs->collider = collider;
    cs->index = colliders_.size();
    collider->state_ = cs.get();
    colliders_.push_back(std::move(cs));
    dirty_ = true;
}

void PhysicsWorld::Remove(Collider* collider) {
    ColliderState* cs = collider->state_;
    if (!cs) return;
    Detach(*cs);
    collider->state_ = nullptr;
    EraseIndexed(colliders_, cs->index);
    stepDirty_ = true;  // a body that lost a part rebuilds its shape before the next step
}

// Only notes the change, so several settings changed in a row are applied once. A body not yet
// added needs no note: Add applies them all.
void PhysicsWorld::BodyChanged(Rigidbody* body) {
    if (!body->state_) return;
    body->state_->settingsDirty = true;
    dirty_ = true;
}

void PhysicsWorld::ColliderChanged(Collider* collider) {
    if (!collider->state_) return;
    collider->state_->dirty = true;
    dirty_ = true;
}

// ---- keeping Bullet in step with the scene ----

Rigidbody* PhysicsWorld::FindOwner(const Collider* c) {
    // Starts at the collider's own object and goes up; a body that is not in the world is passed
    // over for one further up.
    for (GameObject* g = c->gameObject(); g; g = g->parentObject())
        if (auto* rb = g->GetComponent<Rigidbody>(); rb && rb->state_) return rb;
    return nullptr;
}

void PhysicsWorld::Sync() {
    // The transforms' global change count makes a query in an unchanged scene cost two
    // comparisons. A changed layer alone does not count here; Step looks for that.
    if (!dirty_ && seenChanges_ == Transform::changeCount()) return;
    SyncAll();
}

// Colliders go first because they fill the parts lists and set the partsDirty flags that SyncBody
// acts on. The seen counts are stored last: both passes compare with the old layer count.
// beforeStep tells that Bullet is about to refresh the boxes of active bodies itself.
void PhysicsWorld::SyncAll(bool beforeStep) {
    for (auto& cs : colliders_) SyncCollider(*cs);
    ownersDirty_ = false;
    for (auto& bs : bodies_) SyncBody(*bs, beforeStep);
    dirty_ = false;
    seenChanges_ = Transform::changeCount();
    seenLayers_ = GameObject::layerChangeCount();
    stepDirty_ = false;
}

void PhysicsWorld::MeasureCollider(ColliderState& cs) {
    const Collider* c = cs.collider;
    const Transform* t = c->transform();
    Vector3 scale = t->lossyScale();
    Vector3 size = Vector3::Scale(c->localSize(), scale);
    cs.worldCenter = t->TransformPoint(c->localCenter());
    cs.worldRotation = t->rotation();
    // A mirrored object has a negative scale, so the sign is dropped: size 2 at scale -3 gives -6
    // and a half extent of 3.
    cs.halfExtents = {std::max(std::fabs(size.x) * 0.5f, kMinHalfExtent),
                      std::max(std::fabs(size.y) * 0.5f, kMinHalfExtent),
                      std::max(std::fabs(size.z) * 0.5f, kMinHalfExtent)};
    // Uses cs.body, which must already be the new owner. The result has the body's position and
    // rotation taken out but keeps world scale: body at (5, 0, 0) unrotated, box at (7, 0, 0),
    // gives (2, 0, 0).
    if (Rigidbody* rb = cs.body) {
        const Transform* bt = rb->transform();
        Quaternion inv = Quaternion::Inverse(bt->rotation());
        cs.bodyCenter = inv * (cs.worldCenter - bt->position());
        cs.bodyRotation = inv * cs.worldRotation;
    }
}

// Tries the cheap answers first: nothing changed, then only the body moved, and only after that
// looks up the owner and measures. A different owner, placement, trigger flag or layer makes the
// collider's object anew; a different size or pose is applied in place.
void PhysicsWorld::SyncCollider(ColliderState& cs) {
    Collider* c = cs.collider;
    uint64_t signature = Signature(c->transform());
    bool ownObject = cs.placement == Placement::Static || cs.placement == Placement::Trigger;
    // Layers are looked at only when one changed somewhere: most objects never change theirs.
    bool layersChanged = seenLayers_ != GameObject::layerChangeCount();
    if (!ownersDirty_ && !cs.dirty && signature == cs.signature) {
        // The layer is stored before Reform, which packs the filter word from it. Parts are left
        // out because a body's own layer counts for all its parts.
        if (ownObject && layersChanged && cs.info.layer != c->gameObject()->layer()) {
            cs.info.layer = c->gameObject()->layer();
            Reform(cs.object.get());
        }
        return;
    }
    // Triggers cannot take this way out: they have an object of their own that must be moved
    // along.
    if (!ownersDirty_ && !cs.dirty && cs.placement == Placement::Part &&
        PartSignature(c->transform(), cs.body->transform()) == cs.partSignature) {
        cs.signature = signature;  // only the body moved, and the part with it
        return;
    }
    int layer = c->gameObject()->layer();
    Rigidbody* owner = FindOwner(c);
    // A trigger without a body is placed as Static and told apart only by its flag.
    Placement want = !c->enabled() ? Placement::None
                     : owner       ? (c->isTrigger() ? Placement::Trigger : Placement::Part)
                                   : Placement::Static;
    // A static collider turned into a trigger keeps its placement, so the placement comparison
    // below would miss it.
    bool triggerChanged = ownObject && cs.info.trigger != c->isTrigger();
    if (owner != cs.body || want != cs.placement || triggerChanged || (ownObject && cs.info.layer != layer)) {
        // The order matters: Detach needs the old body and clears it, MeasureCollider needs the
        // new one, and Attach builds the box from the measured size.
        Detach(cs);
        cs.body = owner;
        MeasureCollider(cs);
        Attach(cs, owner, want);
    } else {
        // Parts are compared in the body's frame, where they stand still while the body moves; the
        // others are compared in the world.
        Vector3 oldCenter = cs.placement == Placement::Part ? cs.bodyCenter : cs.worldCenter;
        Quaternion oldRotation = cs.placement == Placement::Part ? cs.bodyRotation : cs.worldRotation;
        Vector3 oldHalf = cs.halfExtents;
        MeasureCollider(cs);
        if (cs.placement == Placement::Part) {
            bool moved = !Near(oldCenter, cs.bodyCenter) || !Near(oldRotation, cs.bodyRotation) ||
                         !Near(oldHalf, cs.halfExtents);
            if (moved) {
                // SyncBody rebuilds the shape later in the same SyncAll.
                owner->state_->partsDirty = true;
            } else {
                // Rounding from the body's own pose write: keep what the compound was built with.
                cs.bodyCenter = oldCenter;
                cs.bodyRotation = oldRotation;
                cs.halfExtents = oldHalf;
            }
        } else if (ownObject) {
            if (!Near(oldHalf, cs.halfExtents)) {
                // A new size needs a new shape, and its pairs formed again.
                RemoveObject(cs.object.get(), nullptr);
                // Frees the old box while the object still points at it, so the object has to be
                // out of the world by now.
                cs.shape = std::make_unique<btBoxShape>(ToBt(cs.halfExtents));
                cs.object->setCollisionShape(cs.shape.get());
                AddObject(cs.object.get());
            }
            if (!Near(oldCenter, cs.worldCenter) || !Near(oldRotation, cs.worldRotation) || !Near(oldHalf, cs.halfExtents)) {
                // Bodies are woken around the old place, where they may lose their support, and
                // below around the new place, where they may now be in the way.
                if (cs.placement == Placement::Static) WakeAround(cs.object.get());
                cs.object->setWorldTransform(btTransform(BtQuat(cs.worldRotation), ToBt(cs.worldCenter)));
                // A static object counts as asleep and the step does not refresh its box, so it is
                // done here.
                world_->updateSingleAabb(cs.object.get());
                if (cs.placement == Placement::Static) WakeAround(cs.object.get());
            }
        }
    }
    cs.signature = signature;
    // Taken after the work above, so it describes the owner the part has now.
    if (cs.placement == Placement::Part) cs.partSignature = PartSignature(c->transform(), cs.body->transform());
    cs.dirty = false;
}

// Expects a detached and already measured collider. A part gets no object of its own and only
// joins the body's list; the body's shape follows in SyncBody.
void PhysicsWorld::Attach(ColliderState& cs, Rigidbody* owner, Placement placement) {
    cs.body = owner;
    cs.placement = placement;
    Collider* c = cs.collider;
    if (placement == Placement::Part) {
        owner->state_->parts.push_back(c);
        owner->state_->partsDirty = true;
        return;
    }
    if (placement == Placement::None) return;
    // Starts from a blank info so nothing remains from an earlier placement. The fields must be
    // filled before AddObject, which packs them into the filter word.
    cs.info = WorldObject{};
    cs.info.collider = c;
    cs.info.body = placement == Placement::Trigger ? owner : nullptr;
    cs.info.trigger = c->isTrigger();
    cs.info.layer = c->gameObject()->layer();
    cs.shape = std::make_unique<btBoxShape>(ToBt(cs.halfExtents));
    cs.object = std::make_unique<btCollisionObject>();
    cs.object->setCollisionShape(cs.shape.get());
    cs.object->setUserPointer(&cs.info);
    cs.object->setWorldTransform(btTransform(BtQuat(cs.worldRotation), ToBt(cs.worldCenter)));
    cs.object->setFriction(kFriction);
    int flags = cs.object->getCollisionFlags();
    // Bullet still finds the contacts, which the events need, but applies no push.
    if (cs.info.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (placement == Placement::Trigger) {
        // Moves with its body, so it is tested every step.
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        flags &= ~btCollisionObject::CF_STATIC_OBJECT;
        cs.object->setCollisionFlags(flags);
        cs.object->setActivationState(DISABLE_DEACTIVATION);
        owner->state_->triggers.push_back(c);
    } else {
        cs.object->setCollisionFlags(flags);
        // Counts as inactive, so a pair with a sleeping body is skipped and the step leaves its
        // box alone.
        cs.object->setActivationState(ISLAND_SLEEPING);
    }
    AddObject(cs.object.get());
    // A sleeping body that the new box overlaps would otherwise not be tested against it.
    if (placement == Placement::Static) WakeAround(cs.object.get());
}

// Undoes Attach and may be called on a collider that is already detached. A part's touches stay,
// since they belong to the body's info; an object of its own loses them, so attaching it again
// while it overlaps something raises a new enter event.
void PhysicsWorld::Detach(ColliderState& cs) {
    switch (cs.placement) {
        case Placement::None:
            break;
        case Placement::Part:
            if (cs.body && cs.body->state_) {
                EraseValue(cs.body->state_->parts, cs.collider);
                cs.body->state_->partsDirty = true;
            }
            break;
        case Placement::Static:
        case Placement::Trigger:
            if (cs.placement == Placement::Trigger && cs.body && cs.body->state_)
                EraseValue(cs.body->state_->triggers, cs.collider);
            // Wakes neighbours while the object is still in the world, and destroys the object
            // before the shape it points to.
            WakeAround(cs.object.get());
            RemoveObject(cs.object.get(), &cs.info);
            cs.object.reset();
            cs.shape.reset();
            break;
    }
    cs.placement = Placement::None;
    cs.body = nullptr;
}

void PhysicsWorld::SyncBody(BodyState& bs, bool beforeStep) {
    Transform* t = bs.body->transform();
    uint64_t signature = Signature(t);
    bool layersChanged = seenLayers_ != GameObject::layerChangeCount();
    // Rebuilding also applies settings and pose and adds the body again with a fresh filter word,
    // so it covers a change of layer and makes the other branch unnecessary.
    if (bs.partsDirty || (layersChanged && bs.body->gameObject()->layer() != bs.info.layer)) {
        bs.info.layer = bs.body->gameObject()->layer();
        RebuildShape(bs);
    } else {
        if (bs.settingsDirty) ApplySettings(bs);
        // WriteBack stores the signature of its own writes, so a difference here means that
        // something other than the step moved the transform.
        if (bs.poseDirty || signature != bs.signature) PoseFromTransform(bs, beforeStep);
    }
    bs.signature = signature;
}

// Makes the Bullet shape from the current parts and puts the body back into the world. The body is
// taken out first because its pairs hold algorithms chosen for the old kind of shape.
void PhysicsWorld::RebuildShape(BodyState& bs) {
    btRigidBody* rb = bs.rigid.get();
    bool inWorld = rb->getBroadphaseHandle() != nullptr;
    if (inWorld) RemoveObject(rb, nullptr);  // the touches stay: the step finds them again

    // Centre of mass: the volume-weighted centre of the solid parts.
    Vector3 sum;
    float volume = 0;
    for (Collider* c : bs.parts) {
        const ColliderState& cs = *c->state_;
        // An eighth of the real volume; the factor cancels in the division. Half extents (1, 1, 1)
        // at x = 0 and (1, 1, 2) at x = 3 weigh 1 and 2, so the centre lies at x = 6 / 3 = 2.
        float v = cs.halfExtents.x * cs.halfExtents.y * cs.halfExtents.z;
        sum += cs.bodyCenter * v;
        volume += v;
    }
    bs.centerOfMass = volume > 0 ? sum / volume : Vector3::zero;
    // Lets the pose conversions skip the offset altogether, which spares the sums and their
    // rounding.
    bs.centered = bs.centerOfMass.x == 0 && bs.centerOfMass.y == 0 && bs.centerOfMass.z == 0;

    bs.childShapes.clear();
    bs.compound.reset();
    if (bs.parts.empty()) {
        rb->setCollisionShape(&emptyShape_);
        // Inertia is kept for a mass of 1 and scaled in ApplySettings, so a new mass needs no new
        // shape.
        bs.inertia = btVector3(1, 1, 1);
    } else if (bs.parts.size() == 1 && Near(bs.parts[0]->state_->bodyRotation, Quaternion::identity)) {
        // The common case: one box, square with the body, centred on the centre of mass.
        bs.childShapes.push_back(std::make_unique<btBoxShape>(ToBt(bs.parts[0]->state_->halfExtents)));
        // The box needs no offset of its own: its centre is the centre of mass, and BodyTransform
        // accounts for the distance to the object's position.
        rb->setCollisionShape(bs.childShapes[0].get());
        bs.childShapes[0]->calculateLocalInertia(1, bs.inertia);
    } else {
        // The argument asks Bullet for a tree over the children, used here above four parts.
        bs.compound = std::make_unique<btCompoundShape>(bs.parts.size() > 4);
        for (Collider* c : bs.parts) {
            const ColliderState& cs = *c->state_;
            bs.childShapes.push_back(std::make_unique<btBoxShape>(ToBt(cs.halfExtents)));
            // Bullet takes the shape's origin as the centre of mass, so each box is shifted by it.
            bs.compound->addChildShape(btTransform(BtQuat(cs.bodyRotation), ToBt(cs.bodyCenter - bs.centerOfMass)),
                                       bs.childShapes.back().get());
        }
        rb->setCollisionShape(bs.compound.get());
        bs.compound->calculateLocalInertia(1, bs.inertia);
    }
    // Swept collision for fast small bodies (a creature a dart throws would pass through a wall).
    float thinnest = 0;
    for (Collider* c : bs.parts) {
        const Vector3& h = c->state_->halfExtents;
        float m = std::min({h.x, h.y, h.z});
        // Zero means no part seen yet; half extents are at least kMinHalfExtent, so none is zero
        // itself.
        thinnest = thinnest == 0 ? m : std::min(thinnest, m);
    }
    // A step that moves the body further than its thinnest half extent is swept: for half extents
    // 0.1, 0.2 and 0.5 the limit is 0.1 and the swept sphere has radius 0.08. With no parts the
    // limit is 0, which turns sweeping off.
    rb->setCcdMotionThreshold(thinnest);
    rb->setCcdSweptSphereRadius(thinnest * 0.8f);
    // Needs the inertia found above, as the pose needs the centre of mass. The body is added last,
    // so it enters the world with its final flags, pose and filter word.
    ApplySettings(bs);
    PoseFromTransform(bs);
    AddObject(rb);
    bs.partsDirty = false;
}

// Copies the component's settings into the Bullet body. Everything is set anew each time, so it
// can run at any moment, in or out of the world.
void PhysicsWorld::ApplySettings(BodyState& bs) {
    Rigidbody* body = bs.body;
    btRigidBody* rb = bs.rigid.get();
    int flags = rb->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT;
    bool kinematic = body->isKinematic();
    if (kinematic) {
        rb->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // A mass of zero means the solver cannot move the body; its transform alone leads it.
        rb->setMassProps(0, btVector3(0, 0, 0));
        rb->setLinearVelocity(btVector3(0, 0, 0));
        rb->setAngularVelocity(btVector3(0, 0, 0));
        rb->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        rb->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        // Bullet takes a mass of exactly zero as static, so a dynamic body gets at least a tiny
        // one.
        float mass = std::max(body->mass(), 1e-7f);
        rb->setMassProps(mass, bs.inertia * mass);
        // Bullet's ordinary setter does not leave DISABLE_DEACTIVATION, so a body that was
        // kinematic must be forced back before it can ever sleep.
        if (rb->getActivationState() == DISABLE_DEACTIVATION || bs.kinematicInWorld)
            rb->forceActivationState(ACTIVE_TAG);
        rb->activate(true);
    }
    bs.info.dynamic = !kinematic;
    // Compared before the old value is overwritten; the pairs are formed again only at the end,
    // once flags and info.dynamic are right.
    bool switched = kinematic != bs.kinematicInWorld;
    bs.kinematicInWorld = kinematic;
    rb->updateInertiaTensor();
    // Without this flag Bullet puts the world's gravity on the body whenever it is added,
    // overriding useGravity.
    rb->setFlags(rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rb->setGravity(body->useGravity() && !kinematic ? ToBt(gravity_) : btVector3(0, 0, 0));
    // Bullet scales velocity by (1 - damping) to the power dt, which with this damping is
    // exp(-drag * dt). Drag 2 gives a damping of about 0.865, leaving 0.135 of the speed after one
    // second. Negative drag counts as none.
    rb->setDamping(1.0f - std::exp(-std::max(body->drag(), 0.0f)),
                   1.0f - std::exp(-std::max(body->angularDrag(), 0.0f)));
    rb->setFriction(kFriction);
    rb->setSleepingThresholds(0.1f, 0.1f);

    RigidbodyConstraints k = body->constraints();
    // A factor of 0 freezes the axis, 1 leaves it free.
    auto free = [k](RigidbodyConstraints f) { return HasFlag(k, f) ? 0.0f : 1.0f; };
    btVector3 linear(free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                     free(RigidbodyConstraints::FreezePositionZ));
    btVector3 angular(free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                      free(RigidbodyConstraints::FreezeRotationZ));
    rb->setLinearFactor(linear);
    rb->setAngularFactor(angular);
    // The factors hold back new forces and impulses only, so speed already present along a frozen
    // axis is removed here.
    rb->setLinearVelocity(rb->getLinearVelocity() * linear);
    rb->setAngularVelocity(rb->getAngularVelocity() * angular);
    bs.settingsDirty = false;
    // Pairs a kinematic body did not form (with static colliders) must form now, and back.
    if (switched) Reform(rb);
}

// Bullet's pose is that of the centre of mass, the transform's that of the object. With the centre
// at (0, 1, 0), an object at (3, 0, 0) turned 180 degrees about z gives (3, -1, 0). WriteBack does
// the reverse.
btTransform PhysicsWorld::BodyTransform(const BodyState& bs, Vector3 position, Quaternion rotation) const {
    return btTransform(BtQuat(rotation), ToBt(bs.centered ? position : position + rotation * bs.centerOfMass));
}

void PhysicsWorld::PoseFromTransform(BodyState& bs, bool beforeStep) {
    const Transform* t = bs.body->transform();
    btRigidBody* rb = bs.rigid.get();
    btTransform x = BodyTransform(bs, t->position(), t->rotation());
    rb->setWorldTransform(x);
    // Moved by game code: a teleport, for kinematic bodies too.
    rb->setInterpolationWorldTransform(x);
    if (!bs.body->isKinematic()) rb->activate(true);
    // A step refreshes the boxes of active bodies itself, so the work is skipped just before one.
    // A query has no step after it and needs the new box now.
    if (rb->getBroadphaseHandle() && !(beforeStep && rb->isActive())) world_->updateSingleAabb(rb);
    bs.poseDirty = false;
}

// Moves the transform to where Bullet put the body, then stores the new signatures, so the next
// sync does not take this move for one by game code.
void PhysicsWorld::WriteBack(BodyState& bs) {
    const btTransform& x = bs.rigid->getWorldTransform();
    Quaternion rotation = ToQuat(x.getRotation());
    Vector3 position = bs.centered ? ToVector(x.getOrigin()) : ToVector(x.getOrigin()) - rotation * bs.centerOfMass;
    Transform* t = bs.body->transform();
    t->SetPositionAndRotation(position, rotation);
    bs.signature = Signature(t);
    // Most colliders sit on the body's own object, or may do so, and then share its hash without
    // another walk up the chain.
    auto signatureOf = [&](const Collider* c) { return c->transform() == t ? bs.signature : Signature(c->transform()); };
    for (Collider* c : bs.parts) c->state_->signature = signatureOf(c);
    if (bs.triggers.empty()) return;
    // Uses the object's position, not the centre of mass, because bodyCenter was measured from
    // there.
    btTransform pose(BtQuat(rotation), ToBt(position));
    for (Collider* c : bs.triggers) {
        PlaceTrigger(*c->state_, pose);
        c->state_->signature = signatureOf(c);
    }
}

// Keeps worldCenter and worldRotation current as well, since a later SyncCollider compares with
// them. The box is refreshed at once, so queries right after the step find the trigger in its new
// place.
void PhysicsWorld::PlaceTrigger(ColliderState& cs, const btTransform& bodyPose) {
    btTransform x = bodyPose * btTransform(BtQuat(cs.bodyRotation), ToBt(cs.bodyCenter));
    cs.worldCenter = ToVector(x.getOrigin());
    cs.worldRotation = ToQuat(x.getRotation());
    cs.object->setWorldTransform(x);
    world_->updateSingleAabb(cs.object.get());
}

void PhysicsWorld::AddObject(btCollisionObject* object) {
    // Every change the filters care about adds the object again (Reform), so its word is fresh.
    object->setUserIndex(FilterWord(InfoOf(object)));
    // Opens Bullet's own group masks entirely, which leaves the choice of pairs to MayTouch.
    const int all = btBroadphaseProxy::AllFilter;
    if (auto* rb = btRigidBody::upcast(object)) world_->addRigidBody(rb, all, all);
    else world_->addCollisionObject(object, all, all);
}

// Taking the object out drops its pairs, and adding it makes Bullet ask the filter about each
// overlap again. An object not in the world is left alone; it gets a fresh word when it is added.
void PhysicsWorld::Reform(btCollisionObject* object) {
    if (!object || !object->getBroadphaseHandle()) return;
    RemoveObject(object, nullptr);  // the touches stay: the next step finds them again
    AddObject(object);
}

void PhysicsWorld::RemoveObject(btCollisionObject* object, const WorldObject* info) {
    if (!object || !object->getBroadphaseHandle()) return;
    if (auto* rb = btRigidBody::upcast(object)) world_->removeRigidBody(rb);
    else world_->removeCollisionObject(object);
    // Null means the object is coming back, and its pairs stay listed so that no second enter
    // event is raised. With an info it goes for good and its touches must go too: they are raw
    // addresses that a later object could reuse. Erasing keeps a sorted list sorted.
    if (!info) return;
    touching_.erase(std::remove_if(touching_.begin(), touching_.end(),
                                   [info](const Pair& p) { return p.first == info || p.second == info; }),
                    touching_.end());
}

// Bodies asleep on something that moves or goes away must notice.
void PhysicsWorld::WakeAround(btCollisionObject* object) {
    if (!object || !object->getBroadphaseHandle()) return;
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (auto* rb = btRigidBody::upcast(o); rb && !rb->isStaticOrKinematicObject()) rb->activate(true);
            return true;
        }
    } waker;
    btVector3 lo, hi;
    object->getCollisionShape()->getAabb(object->getWorldTransform(), lo, hi);
    // Reaches a little beyond the box, for bodies that rest against it without overlapping.
    btVector3 pad(0.05f, 0.05f, 0.05f);
    broadphase_->aabbTest(lo - pad, hi + pad, waker);
}

btRigidBody* PhysicsWorld::rigid(Rigidbody* body) {
    return body->state_ ? body->state_->rigid.get() : nullptr;
}

void PhysicsWorld::SetGravity(Vector3 g) {
    gravity_ = g;
    world_->setGravity(ToBt(g));
    // Each body carries its own gravity, so the world's value alone would change nothing for them.
    // The next sync applies the new one.
    for (auto& bs : bodies_) {
        bs->settingsDirty = true;
        bs->rigid->activate(true);
    }
    dirty_ = true;
}

bool PhysicsWorld::ignored(int a, int b) const {
    // Also the answer for layer 32 of the filter word: a layer outside the matrix is never
    // ignored.
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (ignore_[a] >> b) & 1u;
}

void PhysicsWorld::SetIgnored(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    // The matrix is kept symmetric by changing both rows; for a layer paired with itself they are
    // the same bit.
    uint32_t bitB = 1u << b, bitA = 1u << a;
    ignore_[a] = ignore ? ignore_[a] | bitB : ignore_[a] & ~bitB;
    ignore_[b] = ignore ? ignore_[b] | bitA : ignore_[b] & ~bitA;
    ReformAll();
}

// Copies the rows as they are, so the caller must have set both bits of each pair.
void PhysicsWorld::SetIgnoreMatrix(const uint32_t (&rows)[32]) {
    std::copy(std::begin(rows), std::end(rows), std::begin(ignore_));
    ReformAll();
}

// Every pair that involves something that moves forms again under the new rule.
void PhysicsWorld::ReformAll() {
    // Static objects can be left out: MayTouch allows no pair without a body or a body's trigger,
    // and forming that side again is enough.
    for (auto& bs : bodies_) Reform(bs->rigid.get());
    for (auto& cs : colliders_)
        if (cs->placement == Placement::Trigger) Reform(cs->object.get());
}

// ---- stepping and events ----

void PhysicsWorld::Step(float dt) {
    // Layers are only looked at here; nothing to look at when nothing moved or changed.
    if (dirty_ || stepDirty_ || seenChanges_ != Transform::changeCount() ||
        seenLayers_ != GameObject::layerChangeCount())
        SyncAll(dt > 0);  // a step of no time boxes nothing itself
    // Taken before the step because the solver changes velocities on impact, while events report
    // the speed of approach. The activity is kept because a body may fall asleep during the step
    // and still have moved in it.
    wasActive_.resize(bodies_.size());
    for (size_t i = 0; i < bodies_.size(); ++i) {
        BodyState& bs = *bodies_[i];
        bs.preStepVelocity = ToVector(bs.rigid->getLinearVelocity());
        wasActive_[i] = bs.rigid->isActive();
    }
    // With 0 substeps Bullet makes a single step of exactly dt instead of cutting time into fixed
    // pieces. A dt of 0 simulates nothing, but events are still collected.
    if (dt > 0) world_->stepSimulation(dt, 0, dt);
    for (size_t i = 0; i < bodies_.size(); ++i) {
        BodyState& bs = *bodies_[i];
        // Kinematic bodies are not written back: their transforms lead, and Bullet follows.
        if (bs.info.dynamic && (wasActive_[i] || bs.rigid->isActive())) WriteBack(bs);
    }
    seenChanges_ = Transform::changeCount();  // the writes above are already accounted for
    std::vector<PendingEvent> events;
    CollectEvents(events);
    // Comes last, when the loops over bodies and manifolds are done, so handlers may add, remove
    // or step.
    Deliver(events);
}

// A static object has no body and counts as standing still.
Vector3 PhysicsWorld::VelocityOf(const WorldObject* info) {
    if (!info->body || !info->body->state_) return Vector3::zero;
    return info->body->state_->preStepVelocity;
}

// Finds the pairs that touch now and did not after the last step. A manifold carries two stamps:
// companionIdB for the last step that saw it and companionIdA for the last step that counted it as
// touching. Both are compared with touchStamp_, the stamp of the step before, so a lasting touch
// needs no search. A manifold made anew, for instance after Reform, has no stamp and is looked up
// in the list.
void PhysicsWorld::CollectEvents(std::vector<PendingEvent>& out) {
    std::vector<Pair>& now = nowTouching_;
    now.clear();
    // Fresh manifolds start at 0, so the stamp never is 0.
    int stamp = touchStamp_ == std::numeric_limits<int>::max() ? 1 : touchStamp_ + 1;
    int count = dispatcher_->getNumManifolds();
    for (int m = 0; m < count; ++m) {
        btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
        // Read before the next line overwrites it.
        bool seen = manifold->m_companionIdB == touchStamp_;
        manifold->m_companionIdB = stamp;
        int points = manifold->getNumContacts();
        if (points == 0) continue;
        const WorldObject* a = InfoOf(manifold->getBody0());
        const WorldObject* b = InfoOf(manifold->getBody1());
        if (!a || !b) continue;
        // Ordering the two addresses gives a pair one key, whichever side Bullet lists first.
        // std::less is a total order even for pointers into unrelated objects.
        Pair key = std::less<const WorldObject*>()(a, b) ? Pair{a, b} : Pair{b, a};
        // A manifold stamped at the last step was touching then. One seen then without the stamp
        // was not, unless the pair had other manifolds (a compound's children): only then look up.
        bool wasTouching = manifold->m_companionIdA == touchStamp_ ||
                           (!(seen && !manifold->getBody0()->getCollisionShape()->isCompound() &&
                              !manifold->getBody1()->getCollisionShape()->isCompound()) &&
                            WasTouching(key));
        // A known touch lasts as long as there are contact points, whatever their distance, so a
        // body hovering around the limit does not enter again and again.
        if (wasTouching) {
            manifold->m_companionIdA = stamp;
            now.push_back(key);
            continue;
        }
        int closest = 0;
        for (int i = 1; i < points; ++i)
            if (manifold->getContactPoint(i).getDistance() < manifold->getContactPoint(closest).getDistance())
                closest = i;
        const btManifoldPoint& first = manifold->getContactPoint(closest);
        // Bullet reports points a little before surfaces meet: a closest distance of 0.004 is not
        // yet a touch, 0.0008 is. Left unstamped, the pair is tried again next step.
        if (first.getDistance() > kTouchDistance) continue;
        manifold->m_companionIdA = stamp;
        now.push_back(key);

        Collider* colliderA = a->ColliderAt(first.m_index0);
        Collider* colliderB = b->ColliderAt(first.m_index1);
        if (!colliderA || !colliderB) continue;
        PendingEvent ev;
        ev.trigger = a->trigger || b->trigger;
        ev.objectA = a->eventObject();
        ev.objectB = b->eventObject();
        ev.colliderA = colliderA;
        ev.colliderB = colliderB;
        ev.velocityA = VelocityOf(a);
        ev.velocityB = VelocityOf(b);
        for (int i = 0; i < points; ++i) {
            const btManifoldPoint& p = manifold->getContactPoint(i);
            ContactPoint cp;
            // The middle between the two surfaces, which lie apart by the separation.
            cp.point = ToVector((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
            cp.normal = ToVector(p.m_normalWorldOnB);  // from B towards A
            cp.separation = p.getDistance();
            cp.thisCollider = a->ColliderAt(p.m_index0);
            cp.otherCollider = b->ColliderAt(p.m_index1);
            ev.contactsOfA.push_back(cp);
        }
        out.push_back(std::move(ev));
    }
    // The new list becomes the one to search next time, and the old one its buffer. This and the
    // stamp change only after the loop, which compares with the previous step throughout.
    touching_.swap(now);
    touchingSorted_ = false;
    touchStamp_ = stamp;
}

// Sorted only when a new manifold asks: most steps find every touch by its stamp.
bool PhysicsWorld::WasTouching(const Pair& key) {
    // The list still holds the previous step's touches here. A pair may be in it several times,
    // once for each manifold, which a search does not mind.
    if (!touchingSorted_) {
        std::sort(touching_.begin(), touching_.end());
        touchingSorted_ = true;
    }
    return std::binary_search(touching_.begin(), touching_.end(), key);
}

void PhysicsWorld::Deliver(const std::vector<PendingEvent>& events) {
    if (events.empty()) return;
    // The lists are kept for their capacity (a crowd touches the floor anew every step); taken
    // out while in use, so a handler that steps the world again gets lists of its own.
    static std::vector<Component*> foundKept;
    static std::vector<Ref<Behaviour>> listenersKept;
    std::vector<Component*> found;
    std::vector<Ref<Behaviour>> listeners;
    found.swap(foundKept);
    listeners.swap(listenersKept);
    // Calls one hook on the receiver's behaviours. They are listed before the first call, since a
    // handler may add or remove some, and each is checked again right before its turn. An
    // exception is logged and the rest still get their call.
    auto tell = [&found, &listeners](GameObject* receiver, const char* hook, auto&& call) {
        if (!receiver) return;
        found.clear();
        detail::FindComponents(receiver, &detail::Matches<Behaviour>, found);
        listeners.clear();
        for (Component* c : found) listeners.emplace_back(static_cast<Behaviour*>(c));
        for (auto& ref : listeners) {
            Behaviour* b = ref.get();
            if (!b || !b->isActiveAndEnabled()) continue;
            try {
                call(b);
            } catch (const std::exception& e) {
                Debug::LogError(Concat(hook, " of ", receiver->name(), " failed: ", e.what()));
            }
        }
    };
    for (const PendingEvent& ev : events) {
        if (ev.trigger) {
            // The other collider is looked up for each behaviour, because the one before may have
            // destroyed it.
            tell(ev.objectA.get(), "OnTriggerEnter", [&](Behaviour* b) {
                if (Collider* other = ev.colliderB.get()) b->OnTriggerEnter(other);
            });
            tell(ev.objectB.get(), "OnTriggerEnter", [&](Behaviour* b) {
                if (Collider* other = ev.colliderA.get()) b->OnTriggerEnter(other);
            });
            continue;
        }
        // Checked for each event, as handlers of earlier ones may have destroyed a collider.
        if (!ev.colliderA || !ev.colliderB) continue;
        Collision ofA;
        ofA.collider = ev.colliderB.get();
        // If A moves at 3 along x and B stands still, A is told -3 and B is told 3.
        ofA.relativeVelocity = ev.velocityB - ev.velocityA;
        ofA.contacts = ev.contactsOfA;
        Collision ofB;
        ofB.collider = ev.colliderA.get();
        ofB.relativeVelocity = ev.velocityA - ev.velocityB;
        // Taken by copy, so that turning the contact round for B leaves A's list as it was.
        for (ContactPoint cp : ev.contactsOfA) {
            std::swap(cp.thisCollider, cp.otherCollider);
            cp.normal = -cp.normal;
            ofB.contacts.push_back(cp);
        }
        tell(ev.objectA.get(), "OnCollisionEnter", [&](Behaviour* b) { b->OnCollisionEnter(ofA); });
        tell(ev.objectB.get(), "OnCollisionEnter", [&](Behaviour* b) { b->OnCollisionEnter(ofB); });
    }
    // Lets go of the references before the list is stored, so only its capacity is kept.
    listeners.clear();
    found.swap(foundKept);
    listeners.swap(listenersKept);
}

// ---- queries ----

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit* closest,
                           std::vector<RaycastHit>* all) {
    Sync();
    Vector3 dir = direction.normalized();
    // Written as a negation so that a distance that is not a number is refused too.
    if (dir == Vector3::zero || !(maxDistance > 0)) return false;
    // Bullet wants a finite segment: nothing lies beyond the far side of the world's bounds.
    btVector3 lo, hi;
    broadphase_->getBroadphaseAabb(lo, hi);
    // The farthest corner: on each axis the side farther from the origin.
    auto far = [](float o, float l, float h) { return std::max(std::fabs(o - l), std::fabs(h - o)); };
    // With the origin at x = -5 and bounds from -1 to 9, the farther side is 14 away. The three
    // axes together give the distance to the farthest corner, so no box lies beyond it in any
    // direction.
    float reach = Vector3(far(origin.x, lo.x(), hi.x()), far(origin.y, lo.y(), hi.y()), far(origin.z, lo.z(), hi.z())).magnitude();
    // Makes an infinite maxDistance finite, with a margin of 1 beyond the farthest corner.
    float length = std::min(maxDistance, reach + 1.0f);
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);

    // Bullet's trees find the candidates; the boxes are tested exactly, in their own frames.
    using detail::BoxHit;
    // Fractions run along the shortened segment, so they are scaled by length, not maxDistance:
    // 0.25 of 40 is 10.
    auto toHit = [&](const BoxHit& f) {
        RaycastHit hit;
        hit.distance = f.fraction * length;
        hit.point = origin + dir * hit.distance;
        hit.normal = f.normal.normalized();
        hit.collider = f.collider;
        return hit;
    };
    // The nearest hit alone needs no list and no sorting. Past this branch, all must not be null.
    if (closest && !all) {
        BoxHit nearest;
        if (!rays_.Closest(*broadphase_, from, to, nearest)) return false;
        *closest = toHit(nearest);
        return true;
    }
    std::vector<BoxHit> found;
    rays_.All(*broadphase_, from, to, found);
    if (found.empty()) return false;
    // The boxes come in no useful order from here on, so they are sorted nearest first, as
    // RaycastAll promises.
    std::sort(found.begin(), found.end(), [](const BoxHit& a, const BoxHit& b) { return a.fraction < b.fraction; });
    if (closest) *closest = toHit(found.front());
    for (const BoxHit& f : found) all->push_back(toHit(f));
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius) {
    Sync();
    std::vector<Collider*> out;
    // Refuses a negative radius and one that is not a number; a radius of 0 is raised to the
    // smallest size and acts as a point.
    if (!(radius >= 0)) return out;
    btSphereShape sphere(std::max(radius, kMinHalfExtent));
    // Never added to the world, so it disturbs no pairs or touches and needs no cleaning up.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    struct Callback : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* probe = nullptr;
        std::vector<Collider*>* out = nullptr;
        btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int i0,
                                 const btCollisionObjectWrapper* w1, int, int i1) override {
            // Bullet may pass the probe as either side, and the child index has to come from the
            // other one.
            bool firstIsProbe = w0->getCollisionObject() == probe;
            const btCollisionObjectWrapper* other = firstIsProbe ? w1 : w0;
            const WorldObject* info = InfoOf(other->getCollisionObject());
            Collider* c = info ? info->ColliderAt(firstIsProbe ? i1 : i0) : nullptr;
            // A collider may give several contact points, and is listed at the first.
            if (c && std::find(out->begin(), out->end(), c) == out->end()) out->push_back(c);
            return 0;
        }
    } callback;
    callback.probe = &probe;
    callback.out = &out;
    world_->contactTest(&probe, callback);
    return out;
}

}  // namespace sk
