#pragma once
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

}  // namespace sk
