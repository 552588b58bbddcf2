/*
 * Moves a decorative spider round a closed track: it collects the points from the track object's
 * children and steps towards each in turn. Its own Start and Update stand in for those of Worm, so
 * it counts no attack time and reports no discovery.
 */
#include "creatures/SpiderMoveOnParent.h"

#include "creatures/Region.h"
#include "creatures/SpiderPathWall.h"
#include "hunt/Hunt.h"
#include "platform/anim/Animator.h"
#include "platform/core/Debug.h"
#include "platform/core/Reflect.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"

namespace sk {

SK_COMPONENT(SpiderMoveOnParent, Worm) {}

void SpiderMoveOnParent::Awake() {
    self = gameObject();
    animator = GetComponentInChildren<Animator>(true);
}

void SpiderMoveOnParent::Start() {
    Region* region = Hunt::current ? Hunt::current->region.get() : nullptr;
    SpiderPathWall* track = region ? region->GetComponentInChildren<SpiderPathWall>(true) : nullptr;
    if (!track) {
        Debug::LogError(Concat("SpiderMoveOnParent '", gameObject()->name(), "': the region has no SpiderPathWall"));
        return;
    }
    for (Transform* child : track->transform()->children()) path.emplace_back(child->gameObject());
    if (!path.empty()) target = path[index];
    if (Animator* a = GetComponentInChildren<Animator>(true)) a->Play("walk");
}

void SpiderMoveOnParent::Update() {
    if (path.empty() || !target) return;
    TurnToTarget();
    Transform* t = self->transform();
    Vector3 aim = target->transform()->position();
    if (Vector3::Distance(t->position(), aim) > distance) {
        // Nothing here calls Walk or Run, so the pace is whatever the positionSpeed field holds;
        // at 0 the spider stays put.
        t->SetPosition(Vector3::MoveTowards(t->position(), aim, Time::deltaTime() * positionSpeed));
        return;
    }
    // With four points, index 3 is followed by (3 + 1) % 4 = 0.
    index = (index + 1) % static_cast<int>(path.size());
    target = path[index];
}

}  // namespace sk
