/*
 * Forwards a component's name and tag to its game object, and holds the untyped searches behind
 * the GetComponent templates. Those templates pass a match function down and cast the results, so
 * the tree walks here need no knowledge of the wanted type.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

namespace sk {

// Needs gameObject_ to be set, so a component's constructor cannot use it yet.
const std::string& Component::name() const { return gameObject_->name(); }
void Component::SetName(std::string name) { gameObject_->SetName(std::move(name)); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }
const ClassInfo* Component::classInfo() const { return Reflection::Of(this); }

namespace detail {

Component* FindComponent(const GameObject* g, ComponentMatch match) {
    for (auto& c : g->components())
        if (match(c.get())) return c.get();
    return nullptr;
}

void FindComponents(const GameObject* g, ComponentMatch match, std::vector<Component*>& out) {
    for (auto& c : g->components())
        if (match(c.get())) out.push_back(c.get());
}

Component* FindComponentInChildren(const GameObject* g, bool includeInactive, ComponentMatch match) {
    // An inactive object cuts off its whole subtree unless includeInactive is set.
    if (!includeInactive && !g->activeInHierarchy()) return nullptr;
    // The object itself is tried before its children, depth first: with children A and B, a match
    // deep under A is returned before one on B.
    if (Component* c = FindComponent(g, match)) return c;
    for (Transform* child : g->transform()->children())
        if (Component* c = FindComponentInChildren(child->gameObject(), includeInactive, match)) return c;
    return nullptr;
}

void FindComponentsInChildren(const GameObject* g, bool includeInactive, ComponentMatch match,
                              std::vector<Component*>& out) {
    if (!includeInactive && !g->activeInHierarchy()) return;
    // Matches are appended and out is never cleared, which lets the recursion gather the whole
    // subtree in one list.
    FindComponents(g, match, out);
    for (Transform* child : g->transform()->children())
        FindComponentsInChildren(child->gameObject(), includeInactive, match, out);
}

Component* FindComponentInParent(const GameObject* g, ComponentMatch match) {
    // Starts at the object itself and does not look at active state, unlike the search through
    // children.
    for (; g; g = g->parentObject())
        if (Component* c = FindComponent(g, match)) return c;
    return nullptr;
}

}  // namespace detail

}  // namespace sk
