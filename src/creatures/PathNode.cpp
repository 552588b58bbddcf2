/*
 * Spawns creatures for one route and hands them its points. Awake collects the points and Start
 * copies the counts per kind, so both must have run before GetWormTransform can create anything.
 * That method numbers the creatures from 0, has GetWormPrefab turn each number into a kind, then
 * places and configures the result. The getters at the end serve the same points by index or at
 * random.
 */
#include "creatures/PathNode.h"

#include <iterator>
#include <numeric>

#include "creatures/Layer.h"
#include "creatures/SpiderPath.h"
#include "creatures/Worm.h"
#include "creatures/WormInitData.h"
#include "creatures/WormManager.h"
#include "hunt/Hunt.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/core/Reflect.h"
#include "platform/core/Text.h"
#include "platform/physics/Rigidbody.h"

namespace sk {

SK_ENUM(PathNodeType, {{"Plane", PathNodeType::Plane}, {"Wall", PathNodeType::Wall}, {"Sky", PathNodeType::Sky}});
SK_ENUM(PathNodeMoveType, {{"Random", PathNodeMoveType::Random},
                           {"Loop", PathNodeMoveType::Loop},
                           {"Clamp", PathNodeMoveType::Clamp}});

// pathNode and wormCount are not registered; Awake and Start build them from the children and the
// counts.
SK_COMPONENT(PathNode, Behaviour) {
    r.Field("pathNodeType", &PathNode::pathNodeType);
    r.Field("pathNodeMoveType", &PathNode::pathNodeMoveType);
    r.Field("isAct", &PathNode::isAct);
    r.Field("waitTime", &PathNode::waitTime);
    r.Field("distanceMinFollow", &PathNode::distanceMinFollow);
    r.Field("distanceFollow", &PathNode::distanceFollow);
    r.Field("spiderCount", &PathNode::spiderCount);
    r.Field("spiderBigCount", &PathNode::spiderBigCount);
    r.Field("cockroachCount", &PathNode::cockroachCount);
    r.Field("cockroachBigCount", &PathNode::cockroachBigCount);
    r.Field("scorpionPerfab", &PathNode::scorpionPerfab);
    r.Field("scorpionBigPerfab", &PathNode::scorpionBigPerfab);
}

void PathNode::Awake() {
    // Child order becomes route order. The list is taken once, so creatures parented here later do
    // not become points.
    for (Transform* child : transform()->children()) pathNode.emplace_back(child->gameObject());
}

void PathNode::Start() {
    // Keeps the order of creatureKinds, which lets GetWormPrefab use a position in wormCount as a
    // row number.
    for (const CreatureKind& kind : creatureKinds) wormCount.push_back(this->*kind.count);
}

// Reads the count fields directly, so it does not depend on Start having run.
int PathNode::CreatureCount() const {
    int total = 0;
    for (const CreatureKind& kind : creatureKinds) total += this->*kind.count;
    return total;
}

// Finds the kind by running totals. With counts 2, 0, 3, indexes 0 and 1 give kind 0 and indexes 2
// to 4 give kind 2; the empty kind is never picked. An index past the total falls back to kind 0.
GameObject* PathNode::GetWormPrefab(int index) {
    if (wormCount.empty()) {
        Debug::LogError("计算错误");
        return nullptr;
    }
    int kind = 0;
    int sum = 0;
    for (size_t k = 0; k < wormCount.size(); ++k) {
        sum += wormCount[k];
        if (index < sum) {
            kind = static_cast<int>(k);
            break;
        }
    }
    WormManager* manager = Hunt::current ? Hunt::current->wormManager.get() : nullptr;
    if (!manager) {
        Debug::LogError("PathNode: the game manager has no 'wormManager'");
        return nullptr;
    }
    const CreatureKind& row = kind < static_cast<int>(std::size(creatureKinds)) ? creatureKinds[kind] : creatureKinds[0];
    GameObject* obj = (manager->*row.prefab)();
    if (!obj) return nullptr;
    if (row.divides)
        if (Worm* worm = obj->GetComponentInChildren<Worm>(true)) worm->OpenDivision();
    obj->transform()->SetParent(transform(), true);
    return obj;
}

std::vector<Ref<GameObject>> PathNode::GetWormTransform() {
    std::vector<Ref<GameObject>> out;
    const int total = std::accumulate(wormCount.begin(), wormCount.end(), 0);
    // Also the result before Start, when wormCount is still empty.
    if (total <= 0) return out;
    SpiderPath* spiderPath = GetComponentInParent<SpiderPath>();
    WormInitData* init = GetComponentInChildren<WormInitData>(true);
    Transform* root = transform();
    for (int i = 0; i < total; ++i) {
        GameObject* obj = GetWormPrefab(i);
        if (!obj) continue;
        // Activation comes waitTime seconds later, while placement and configuration below happen
        // within this call.
        StartCoroutine(SetActive(obj, true, waitTime));

        Vector3 offset = Vector3::zero;
        // Scatters the creature up to 0.2 to each side and lifts it by 0.1, unless the SpiderPath
        // has an outLinePlace; then it sits exactly on its start.
        if (!(spiderPath && spiderPath->outLinePlace)) {
            const float x = Random::Range(-0.2f, 0.2f);
            const float z = Random::Range(-0.2f, 0.2f);
            offset = Vector3(x, 0.1f, z);
        }
        Transform* ot = obj->transform();
        Transform* start = root->GetChild(i < root->childCount() ? i : 0);
        ot->SetPosition(start->position());
        ot->SetLocalPosition(ot->localPosition() + offset);
        // Added before the Worm check, so a creature without a Worm is still returned, placed but
        // not configured.
        out.emplace_back(obj);

        Worm* worm = obj->GetComponentInChildren<Worm>(true);
        if (!worm) {
            Debug::LogError(Concat("PathNode '", gameObject()->name(), "': creature '", obj->name(),
                                   "' has no Worm"));
            continue;
        }
        // Runs before the assignments below, so those win wherever both set the same field.
        if (init) init->InitWrom(worm);
        switch (pathNodeType) {
            case PathNodeType::Plane: worm->OpenGravity(); break;
            // A wall creature has gravity off and its body frozen, so physics neither drops nor
            // pushes it.
            case PathNodeType::Wall:
                worm->CloseGravity();
                obj->SetLayer(Layer::WALL_SPIDER);
                if (auto* rb = obj->GetComponentInChildren<Rigidbody>(true))
                    rb->SetConstraints(RigidbodyConstraints::FreezeAll);
                break;
            case PathNodeType::Sky: worm->CloseGravity(); break;
        }
        worm->isAct = isAct;
        worm->pathNodeMoveType = pathNodeMoveType;
        worm->pathNodeType = pathNodeType;
        // Takes the activation delay out of the time: without a SpiderPath the base is 15, so a
        // waitTime of 3 leaves 12.
        worm->endTime = (spiderPath ? spiderPath->endTime : 15.0f) - waitTime;
        worm->path = pathNode;
    }
    return out;
}

Coroutine PathNode::SetActive(Ref<GameObject> obj, bool isTrue, float time) {
    co_await WaitForSeconds(time);
    // The object may have been destroyed during the wait, hence the test after it.
    if (obj) obj->SetActive(isTrue);
}

GameObject* PathNode::GetRandomPathNode() {
    if (pathNode.empty()) return nullptr;
    return pathNode[Random::Range(0, static_cast<int>(pathNode.size()))].get();
}

// Zero stands for "no point", so callers cannot tell it from a point at the origin.
Vector3 PathNode::GetRandomPathNodePos() {
    GameObject* point = GetRandomPathNode();
    return point ? point->transform()->position() : Vector3::zero;
}

GameObject* PathNode::GetPathNode(int index) {
    if (pathNode.empty()) return nullptr;
    // Any index out of range means the first point: with three points, 3, 7 and -1 all give point
    // 0.
    if (index < 0 || index >= static_cast<int>(pathNode.size())) index = 0;
    return pathNode[index].get();
}

Vector3 PathNode::GetPathNodePos(int index) {
    GameObject* point = GetPathNode(index);
    return point ? point->transform()->position() : Vector3::zero;
}

}  // namespace sk
