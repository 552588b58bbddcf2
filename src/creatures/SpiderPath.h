#pragma once
#include <unordered_map>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace sk {

// One wave of creatures: a list of node roots, each carrying a PathNode (on itself or below)
// whose direct children are its path points.
class SpiderPath : public Behaviour {
public:
    void Awake() override;

    // Creates the creatures of every node, node after node; their roots in creation order.
    std::vector<Ref<GameObject>> GetWormTransform();
    // The points of the node root at index; an index past the roots gives the first root's.
    std::vector<Ref<GameObject>> GetPathNode(int index);
    // The points of the first floor node, without the creatures attached to it.
    std::vector<Ref<GameObject>> GetPlanePathNode();
    // Lights the outline of the object holding outLinePlace.
    void ShowOutLinePlane();

    float endTime = 15;  // s; each creature gets this less its node's waitTime
    std::vector<Ref<GameObject>> pathNodes;
    // Each root's direct children in child order, built on creation.
    std::unordered_map<const GameObject*, std::vector<Ref<GameObject>>> pathNodeDict;
    Ref<GameObject> outLinePlace;  // set on a hidden-creature path
    Ref<GameObject> viewNode;      // camera pose when a hidden-creature path begins
};

}  // namespace sk
