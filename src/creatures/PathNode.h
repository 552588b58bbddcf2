#pragma once
#include <vector>

#include "creatures/PathNodeMoveType.h"
#include "creatures/PathNodeType.h"
#include "creatures/WormManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace sk {

// A group of creatures on one surface. Its object's direct children are the path points they
// walk; the counts say how many of each kind start here.
class PathNode : public Behaviour {
public:
    void Awake() override;
    void Start() override;

    // Creates this node's creatures; empty before the first frame (no counts yet).
    std::vector<Ref<GameObject>> GetWormTransform();
    // Makes creature number index (its kind from the counts) and attaches it as the last child.
    GameObject* GetWormPrefab(int index);
    // Waits time seconds, then (de)activates obj; runs on the node that starts it.
    static Coroutine SetActive(Ref<GameObject> obj, bool isTrue, float time);
    GameObject* GetRandomPathNode();
    Vector3 GetRandomPathNodePos();
    // An index past the points gives the first point.
    GameObject* GetPathNode(int index);
    Vector3 GetPathNodePos(int index);
    // How many creatures of all kinds start here (by the counts, before the first frame too).
    int CreatureCount() const;

    PathNodeType pathNodeType = PathNodeType::Plane;
    PathNodeMoveType pathNodeMoveType = PathNodeMoveType::Random;
    bool isAct = true;            // false: display creatures
    float waitTime = 0;           // s before (re)activation, also taken off the path's endTime
    float distanceMinFollow = 1.5f;  // camera distances while one of these is the target
    float distanceFollow = 4;
    int spiderCount = 3;
    int spiderBigCount = 0;
    int cockroachCount = 0;
    int cockroachBigCount = 0;
    int scorpionPerfab = 0;       // a count
    int scorpionBigPerfab = 0;    // a count
    std::vector<Ref<GameObject>> pathNode;  // the points, collected on creation
    std::vector<int> wormCount;   // the counts on the first frame, in the order of creatureKinds
};

// The kinds of creature a node starts, in the order of its counts: the spawner, the level
// validator and the level map all read this one table.
struct CreatureKind {
    const char* name;  // as the level map writes it
    int PathNode::*count;
    GameObject* (WormManager::*prefab)();
    bool divides;      // the big kinds split when they die
};
inline constexpr CreatureKind creatureKinds[] = {
    {"spider", &PathNode::spiderCount, &WormManager::SpiderPrefab, false},
    {"big spider", &PathNode::spiderBigCount, &WormManager::SpiderBigPrefab, true},
    {"cockroach", &PathNode::cockroachCount, &WormManager::CockroachPrefab, false},
    {"big cockroach", &PathNode::cockroachBigCount, &WormManager::CockroachBgPrefab, true},
    {"scorpion", &PathNode::scorpionPerfab, &WormManager::ScorpionPerfab, false},
    {"big scorpion", &PathNode::scorpionBigPerfab, &WormManager::ScorpionBigPerfab, true},
};

}  // namespace sk
