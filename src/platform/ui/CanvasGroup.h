#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"

namespace sk {

class GameObject;

// Alpha and interaction for a whole subtree: the values of nested groups multiply (alpha) or
// combine (interactable, blocksRaycasts) down to the widgets, unless a group ignores its parents.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // What the enabled groups on `object` and above it make of these three.
    static float AlphaFor(const GameObject* object);
    static bool InteractableFor(const GameObject* object);
    static bool BlocksRaycastsFor(const GameObject* object);
};

// The groups on an object and above it, found once and kept until the hierarchy changes: a
// widget asks every frame. Whether each group is enabled or ignores its parents is read at each
// question.
class CanvasGroupChain {
public:
    bool InteractableFor(const GameObject* object);

private:
    std::vector<CanvasGroup*> groups_;  // object by object upwards, each object's closed by nullptr
    const GameObject* object_ = nullptr;
    uint64_t seen_ = ~uint64_t{0};
};

}  // namespace sk
