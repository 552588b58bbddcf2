/*
 * Creates objects, attaches components and searches the live scenes by name or tag. World does the
 * registration and activation; an object owns its components and gives them pointers back to
 * itself and its transform. The searches walk from the scene roots through active objects, active
 * scene first and persistent scene second, so a hit in the active scene wins.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Debug.h"
#include "platform/core/Reflect.h"
#include "platform/core/Text.h"
#include "platform/core/World.h"

namespace sk {

GameObject::GameObject() = default;
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    GameObject* g = World::NewObject(std::move(name), parent, nullptr);
    World::Activate(g);
    return g;
}

void GameObject::SetActive(bool active) { World::SetActive(this, active); }

GameObject* GameObject::parentObject() const {
    // Null for a root, which is what ends upward walks such as FindComponentInParent.
    return transform_->parent() ? transform_->parent()->gameObject() : nullptr;
}

Component* GameObject::AddComponent(const ClassInfo& type) {
    // A type without a create function cannot be built, so the caller gets null and must check for
    // it.
    if (!type.create) {
        Debug::LogError(Concat("cannot add component ", type.name, " to ", name_, ": not a concrete component"));
        return nullptr;
    }
    return AddComponentOfType(std::unique_ptr<Component>(type.create()));
}

Component* GameObject::AddComponentOfType(std::unique_ptr<Component> component) {
    // The raw pointer is taken before the move empties the unique_ptr.
    Component* c = component.get();
    c->gameObject_ = this;
    c->transform_ = transform_;
    components_.push_back(std::move(component));
    // Comes last, so that World sees a component that is already owned and has both back pointers
    // set.
    World::OnComponentAdded(c);
    return c;
}

namespace {

GameObject* FindIn(GameObject* g, std::string_view name, bool byTag) {
    // Nothing below an inactive object can be active in the hierarchy, so the whole subtree is
    // skipped.
    if (!g->activeInHierarchy()) return nullptr;
    if (byTag ? g->CompareTag(name) : g->name() == name) return g;
    for (Transform* child : g->transform()->children())
        if (GameObject* hit = FindIn(child->gameObject(), name, byTag)) return hit;
    return nullptr;
}

void CollectTagged(GameObject* g, std::string_view tag, std::vector<GameObject*>& out) {
    if (!g->activeInHierarchy()) return;
    if (g->CompareTag(tag)) out.push_back(g);
    for (Transform* child : g->transform()->children()) CollectTagged(child->gameObject(), tag, out);
}

std::vector<Scene*> LiveScenes() {
    std::vector<Scene*> scenes;
    // Either scene may be missing, and callers dereference what they get, so nulls are left out.
    if (World::ActiveScene()) scenes.push_back(World::ActiveScene());
    if (World::PersistentScene()) scenes.push_back(World::PersistentScene());
    return scenes;
}

}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    // "a/b/c" walks a path from a root.
    auto slash = name.find('/');
    for (Scene* s : LiveScenes()) {
        for (GameObject* root : s->roots()) {
            if (slash != std::string_view::npos) {
                std::string_view first = name.substr(0, slash);
                // For "a/b/c" the root must be named "a", and "b/c" is then looked up from its
                // transform. A root that fails is passed over, so another root of the same name
                // can still match.
                if (root->name() != first || !root->activeInHierarchy()) continue;
                Transform* t = root->transform()->Find(name.substr(slash + 1));
                // The path lookup is followed by its own active check, because an object further
                // down may be inactive under an active root.
                if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
            } else if (GameObject* hit = FindIn(root, name, false)) {
                return hit;
            }
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (Scene* s : LiveScenes())
        for (GameObject* root : s->roots())
            if (GameObject* hit = FindIn(root, tag, true)) return hit;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    // Parents come before their children in the result, and it is empty when nothing matches.
    std::vector<GameObject*> out;
    for (Scene* s : LiveScenes())
        for (GameObject* root : s->roots()) CollectTagged(root, tag, out);
    return out;
}

}  // namespace sk
