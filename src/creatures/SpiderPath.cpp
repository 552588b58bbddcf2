/*
 * Turns the node roots of one wave into creatures and path points. Awake caches the children of
 * each root and GetPathNode answers from that cache, whereas GetPlanePathNode reads the children
 * afresh and filters them by tag. Worm::Fall uses the latter to find a floor path for a creature
 * that leaves its wall.
 */
#include "creatures/SpiderPath.h"

#include "creatures/PathNode.h"
#include "creatures/Tag.h"
#include "hunt/Hunt.h"
#include "platform/core/Debug.h"
#include "platform/core/Reflect.h"
#include "platform/core/Text.h"
#include "platform/render/Outline.h"

namespace sk {

SK_COMPONENT(SpiderPath, Behaviour) {
    r.Field("endTime", &SpiderPath::endTime);
    r.Field("pathNodes", &SpiderPath::pathNodes);
    r.Field("outLinePlace", &SpiderPath::outLinePlace);
    r.Field("viewNode", &SpiderPath::viewNode);
}

namespace {

std::vector<Ref<GameObject>> ChildrenOf(const GameObject* root) {
    std::vector<Ref<GameObject>> out;
    for (Transform* child : root->transform()->children()) out.emplace_back(child->gameObject());
    return out;
}

}  // namespace

void SpiderPath::Awake() {
    // Children attached after this moment, such as creatures, do not enter the cached lists.
    for (auto& root : pathNodes)
        if (root) pathNodeDict[root.get()] = ChildrenOf(root.get());
}

std::vector<Ref<GameObject>> SpiderPath::GetWormTransform() {
    std::vector<Ref<GameObject>> out;
    for (size_t n = 0; n < pathNodes.size(); ++n) {
        PathNode* node = pathNodes[n] ? pathNodes[n]->GetComponentInChildren<PathNode>(true) : nullptr;
        if (!node) {
            const int level = Hunt::current ? Hunt::current->curLevel : 0;
            Debug::LogError(Concat("缺少关卡配置！Level = ", level, "   node = ", static_cast<int>(n)));
            // A node without a PathNode is reported and skipped, so the later nodes still get
            // their creatures.
            continue;
        }
        for (auto& worm : node->GetWormTransform()) out.push_back(worm);
    }
    return out;
}

std::vector<Ref<GameObject>> SpiderPath::GetPathNode(int index) {
    if (pathNodes.empty()) return {};
    // With three roots, index 3 or -1 becomes 0.
    if (index < 0 || index >= static_cast<int>(pathNodes.size())) index = 0;
    auto it = pathNodeDict.find(pathNodes[index].get());
    // An empty slot in pathNodes has no entry in the dictionary and yields an empty list.
    return it == pathNodeDict.end() ? std::vector<Ref<GameObject>>{} : it->second;
}

std::vector<Ref<GameObject>> SpiderPath::GetPlanePathNode() {
    for (auto& root : pathNodes) {
        if (!root) continue;
        PathNode* node = root->GetComponentInChildren<PathNode>(true);
        if (!node || node->pathNodeType != PathNodeType::Plane) continue;
        std::vector<Ref<GameObject>> points;
        for (Transform* child : root->transform()->children())
            // Creatures, living or dead, are not points: a corpse goes away a few seconds later.
            if (!child->gameObject()->CompareTag(Tag::WORM) && !child->gameObject()->CompareTag(Tag::DEATH_WORM))
                points.emplace_back(child->gameObject());
        // The search ends at the first floor node even when it has no points; later floor nodes
        // are not tried.
        return points;
    }
    return {};
}

void SpiderPath::ShowOutLinePlane() {
    if (!outLinePlace) return;
    if (Outline* outline = outLinePlace->GetComponentInParent<Outline>()) outline->outlineLayer = 1;
}

}  // namespace sk
