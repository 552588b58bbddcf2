#include "platform/physics/RayQuery.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <utility>

#include "platform/physics/PhysicsWorld.h"

namespace sk::detail {
namespace {

Vector3 ToVector(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// Every box of one collision object that the segment enters, each passed to `take`.
template <class Take>
void TestObject(const btCollisionObject* o, const btVector3& from, const btVector3& to, Take&& take) {
    const auto* info = static_cast<const WorldObject*>(o->getUserPointer());
    if (!info) return;
    // The collider is looked up only for a box the ray enters: most boxes a ray passes it misses.
    auto testBox = [&](const btTransform& x, const btBoxShape* box, int child) {
        btVector3 half = box->getHalfExtentsWithMargin();
        btVector3 a = x.invXform(from), b = x.invXform(to);
        if (btOutcode(a, half) == 0) return;  // starts inside: not hit
        btScalar fraction = 1;
        btVector3 normal;
        if (!btRayAabb(a, b, -half, half, fraction, normal)) return;
        // Bullet's normal points into the box.
        if (Collider* c = info->ColliderAt(child)) take(fraction, x.getBasis() * -normal, c);
    };
    const btCollisionShape* shape = o->getCollisionShape();
    if (shape->isCompound()) {
        auto* compound = static_cast<const btCompoundShape*>(shape);
        for (int i = 0; i < compound->getNumChildShapes(); ++i)
            testBox(o->getWorldTransform() * compound->getChildTransform(i),
                    static_cast<const btBoxShape*>(compound->getChildShape(i)), i);
    } else if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        testBox(o->getWorldTransform(), static_cast<const btBoxShape*>(shape), -1);
    }
}

const btCollisionObject* ObjectOf(const btDbvtNode* leaf) {
    return static_cast<const btCollisionObject*>(static_cast<const btBroadphaseProxy*>(leaf->data)->m_clientObject);
}

// Where the ray enters a node's box, if it does before `limit`.
bool Enter(const btVector3& o, const btVector3& inverse, const btDbvtVolume& box, float limit, float& t) {
    float t0 = 0, t1 = limit;
    for (int i = 0; i < 3; ++i) {
        float a = (box.Mins()[i] - o[i]) * inverse[i], b = (box.Maxs()[i] - o[i]) * inverse[i];
        if (a > b) std::swap(a, b);
        t0 = a > t0 ? a : t0;
        t1 = b < t1 ? b : t1;
        if (t0 > t1) return false;
    }
    t = t0;
    return true;
}

int Depth(const btDbvtNode* n) {
    int d = 0;
    for (; n->parent; n = n->parent) ++d;
    return d;
}

// Whether the broadphase's own walk (tree 0 before tree 1, second child before first) meets
// leaf `a` before leaf `b`.
bool MetEarlier(const btDbvtNode* a, int treeA, const btDbvtNode* b, int treeB) {
    if (treeA != treeB) return treeA < treeB;
    int da = Depth(a), db = Depth(b);
    for (; da > db; --da) a = a->parent;
    for (; db > da; --db) b = b->parent;
    if (a == b) return false;
    while (a->parent != b->parent) {
        a = a->parent;
        b = b->parent;
    }
    return a->parent->childs[1] == a;
}

}  // namespace

bool RayQuery::Closest(const btDbvtBroadphase& broadphase, const btVector3& from, const btVector3& to, BoxHit& out) {
    btVector3 d = to - from;
    btVector3 inverse(d[0] == 0 ? BT_LARGE_FLOAT : 1 / d[0], d[1] == 0 ? BT_LARGE_FLOAT : 1 / d[1],
                      d[2] == 0 ? BT_LARGE_FLOAT : 1 / d[2]);
    float best = 1;
    const btDbvtNode* bestLeaf = nullptr;
    int bestTree = 0;
    // The fixed tree first: its floor and walls end most rays early, and the moving tree is then
    // walked only up to them. Ties still go by the broadphase's own order (MetEarlier).
    for (int tree = 1; tree >= 0; --tree) {
        const btDbvtNode* root = broadphase.m_sets[tree].m_root;
        float t;
        if (!root || !Enter(from, inverse, root->volume, best, t)) continue;
        stack_.clear();
        stack_.push_back({root, t});
        while (!stack_.empty()) {
            Item item = stack_.back();
            stack_.pop_back();
            if (item.enter > best) continue;  // equal may still hold an earlier-met box
            const btDbvtNode* n = item.node;
            if (n->isleaf()) {
                bool fromThisLeaf = false;
                TestObject(ObjectOf(n), from, to, [&](float fraction, const btVector3& normal, Collider* c) {
                    // Within one object the first box wins a tie; across objects, walk order.
                    bool better = fraction < best ||
                                  (fraction == best && !fromThisLeaf && (!bestLeaf || MetEarlier(n, tree, bestLeaf, bestTree)));
                    if (!better) return;
                    best = fraction;
                    bestLeaf = n;
                    bestTree = tree;
                    fromThisLeaf = true;
                    out = {fraction, ToVector(normal), c};
                });
                continue;
            }
            const btDbvtNode* c0 = n->childs[0];
            const btDbvtNode* c1 = n->childs[1];
            float t0, t1;
            bool in0 = Enter(from, inverse, c0->volume, best, t0);
            bool in1 = Enter(from, inverse, c1->volume, best, t1);
            // The nearer child goes on top, so it is opened first.
            if (in0 && in1) {
                if (t0 <= t1) {
                    stack_.push_back({c1, t1});
                    stack_.push_back({c0, t0});
                } else {
                    stack_.push_back({c0, t0});
                    stack_.push_back({c1, t1});
                }
            } else if (in0) {
                stack_.push_back({c0, t0});
            } else if (in1) {
                stack_.push_back({c1, t1});
            }
        }
    }
    return bestLeaf != nullptr;
}

void RayQuery::All(btDbvtBroadphase& broadphase, const btVector3& from, const btVector3& to, std::vector<BoxHit>& out) {
    struct Visitor : btBroadphaseRayCallback {
        btVector3 from, to;
        std::vector<BoxHit>* out = nullptr;
        bool process(const btBroadphaseProxy* proxy) override {
            TestObject(static_cast<const btCollisionObject*>(proxy->m_clientObject), from, to,
                       [&](float fraction, const btVector3& normal, Collider* c) {
                           out->push_back({fraction, ToVector(normal), c});
                       });
            return true;
        }
    } visitor;
    visitor.from = from;
    visitor.to = to;
    visitor.out = &out;
    btVector3 direction = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
        visitor.m_rayDirectionInverse[i] = direction[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[i];
        visitor.m_signs[i] = visitor.m_rayDirectionInverse[i] < 0;
    }
    visitor.m_lambda_max = direction.dot(to - from);
    broadphase.rayTest(from, to, visitor);
}

}  // namespace sk::detail
