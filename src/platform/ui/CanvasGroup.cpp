/*
 * Works out the alpha, interactability and raycast blocking that apply to an object by walking up
 * its parents anew on each query, with nothing cached. The three queries share that walk and
 * differ only in how they fold a group's value into the result.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

namespace sk {

SK_COMPONENT(CanvasGroup, Behaviour) {
    r.Field("alpha", &CanvasGroup::alpha);
    r.Field("interactable", &CanvasGroup::interactable);
    r.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    r.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

namespace {
// Visits the enabled groups from `object` upwards until one ignores its parents.
template <class Fn>
void EachGroup(const GameObject* object, Fn fn) {
    for (const GameObject* g = object; g; g = g->parentObject()) {
        bool stop = false;
        for (CanvasGroup* group : g->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            fn(*group);
            // Tested only after the loop, so other enabled groups on the same object still count
            // whatever their order.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::AlphaFor(const GameObject* object) {
    float a = 1;
    // Alpha 0.5 here and 0.5 on a parent give 0.25; with no groups the result stays 1.
    EachGroup(object, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::InteractableFor(const GameObject* object) {
    bool on = true;
    EachGroup(object, [&](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

bool CanvasGroup::BlocksRaycastsFor(const GameObject* object) {
    bool on = true;
    EachGroup(object, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}

}  // namespace sk
