#pragma once
// Exact ray tests against the boxes of the physics world's broadphase trees. Only the physics
// sources include this header.
#include <btBulletDynamicsCommon.h>

#include <vector>

#include "platform/math/Vector3.h"

struct btDbvtBroadphase;
struct btDbvtNode;

namespace sk {

class Collider;

namespace detail {

// Where a segment enters a box: the fraction along the segment and the face's outward normal.
struct BoxHit {
    float fraction;
    Vector3 normal;
    Collider* collider;
};

// The walks keep their stack between rays, so a ray allocates nothing once the trees are known.
class RayQuery {
public:
    // The nearest box the segment enters (not one it starts inside). Both trees are walked nearer
    // child first, and a node that begins beyond the best hit so far is not opened. Among equal
    // fractions the box the broadphase's own ray walk meets first wins, as it always has.
    bool Closest(const btDbvtBroadphase& broadphase, const btVector3& from, const btVector3& to, BoxHit& out);
    // Every box the segment enters, in the broadphase's own walk order.
    void All(btDbvtBroadphase& broadphase, const btVector3& from, const btVector3& to, std::vector<BoxHit>& out);

private:
    struct Item {
        const btDbvtNode* node;
        float enter;
    };
    std::vector<Item> stack_;
};

}  // namespace detail
}  // namespace sk
