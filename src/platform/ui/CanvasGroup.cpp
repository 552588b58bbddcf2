/*
 * Works out what the groups on an object and its ancestors leave of alpha, interaction and raycast
 * blocking, walking upwards from the object. The static questions gather the groups anew at each
 * call, while CanvasGroupChain keeps the pointers it found and walks them under the same stopping
 * rule, which both share through EachOnObject.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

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
// Visits the enabled groups of one object; whether one of them ignores its parents.
template <class It, class Fn>
bool EachOnObject(It first, It last, Fn fn) {
    bool stop = false;
    for (; first != last; ++first) {
        CanvasGroup* group = *first;
        if (!group->enabled()) continue;
        fn(*group);
        // The flag does not end the loop: the other groups on the same object still count, and
        // only the ancestors are left out.
        stop = stop || group->ignoreParentGroups;
    }
    return stop;
}

// Visits the enabled groups from `object` upwards until one ignores its parents.
template <class Fn>
void EachGroup(const GameObject* object, Fn fn) {
    for (const GameObject* g = object; g; g = g->parentObject()) {
        std::vector<CanvasGroup*> groups = g->GetComponents<CanvasGroup>();
        if (EachOnObject(groups.begin(), groups.end(), fn)) return;
    }
}

bool Interactable(const CanvasGroup& g, bool on) { return on && g.interactable; }
}  // namespace

float CanvasGroup::AlphaFor(const GameObject* object) {
    float a = 1;
    // Nested alphas of 0.5 and 0.8 give 0.4; with no groups the result stays 1.
    EachGroup(object, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::InteractableFor(const GameObject* object) {
    bool on = true;
    EachGroup(object, [&](const CanvasGroup& g) { on = Interactable(g, on); });
    return on;
}

bool CanvasGroupChain::InteractableFor(const GameObject* object) {
    if (object != object_ || seen_ != Transform::hierarchyChangeCount()) {
        object_ = object;
        seen_ = Transform::hierarchyChangeCount();
        groups_.clear();
        for (const GameObject* g = object; g; g = g->parentObject()) {
            // Disabled groups are kept too, since EachOnObject reads enabled() at each question
            // and it can change without a rebuild.
            for (CanvasGroup* group : g->GetComponents<CanvasGroup>()) groups_.push_back(group);
            // Closes the object's run even when it has no groups, so the find below always meets a
            // nullptr and end + 1 stays within range.
            groups_.push_back(nullptr);
        }
    }
    bool on = true;
    for (auto first = groups_.begin(); first != groups_.end();) {
        auto end = std::find(first, groups_.end(), nullptr);
        if (EachOnObject(first, end, [&](const CanvasGroup& g) { on = Interactable(g, on); }))
            break;
        first = end + 1;
    }
    return on;
}

bool CanvasGroup::BlocksRaycastsFor(const GameObject* object) {
    bool on = true;
    EachGroup(object, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}

}  // namespace sk
