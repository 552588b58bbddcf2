/*
 * Keeps one node of the scene tree: its name, tag, layer and active flags, plus the components it
 * owns. Components go in through AddComponent, which passes ownership to the object, and are
 * looked up as plain pointers that leave ownership where it is. The lookups hand a type test to
 * shared search functions in detail and cast what comes back. A counter common to all objects
 * records layer changes, so a reader can compare two counts instead of visiting objects.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace sk {

class Scene;
struct ClassInfo;

class GameObject final : public Object {
public:
    // A new active object at the root of the active scene (or under `parent`).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const override { return name_; }
    void SetName(std::string name) override { name_ = std::move(name); }
    Transform* transform() const { return transform_; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) {
        // Compared before the new value is stored, so setting layer 3 on an object already on
        // layer 3 leaves the count alone.
        if (layer != layer_) ++layerChanges_;
        layer_ = layer;
    }
    // Bumped whenever any object changes layer (physics skips its look when nothing changed).
    static uint64_t layerChangeCount() { return layerChanges_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    Scene* scene() const { return scene_; }

    template <class T>
    T* AddComponent() {
        // The cast back to T holds as long as AddComponentOfType returns the very component it was
        // given.
        return static_cast<T*>(AddComponentOfType(std::make_unique<T>()));
    }
    Component* AddComponent(const ClassInfo& type);
    Component* AddComponentOfType(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* GetComponent() const {
        // The search works on Component pointers and asks Matches<T> about them; As<T> then turns
        // the hit into a T.
        return detail::As<T>(detail::FindComponent(this, &detail::Matches<T>));
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<Component*> list;
        detail::FindComponents(this, &detail::Matches<T>, list);
        return detail::Cast<T>(list);
    }
    // Depth first, self included.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return detail::As<T>(detail::FindComponentInChildren(this, includeInactive, &detail::Matches<T>));
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Component*> list;
        detail::FindComponentsInChildren(this, includeInactive, &detail::Matches<T>, list);
        return detail::Cast<T>(list);
    }
    template <class T>
    T* GetComponentInParent() const {
        return detail::As<T>(detail::FindComponentInParent(this, &detail::Matches<T>));
    }

    // First active object with this name in a live scene.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    GameObject* parentObject() const;

private:
    friend class World;
    friend class Transform;
    GameObject();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    static inline uint64_t layerChanges_ = 0;
    bool activeSelf_ = true;
    // Starts false although activeSelf_ starts true: a fresh object is switched on itself but does
    // not yet count as active in its hierarchy.
    bool activeInHierarchy_ = false;
    Scene* scene_ = nullptr;
    size_t registryIndex_ = 0;
    Transform* transform_ = nullptr;
    // World::Clone copies from index 1 on and handles transform_ separately, so a component other
    // than the transform at index 0 would be missing from copies.
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace sk
