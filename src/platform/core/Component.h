#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Object.h"

namespace sk {

class GameObject;
class Transform;
class Component;
struct ClassInfo;

// Component look-ups on an object, typed by a match function, so that the templates below
// need no complete GameObject.
namespace detail {
using ComponentMatch = bool (*)(const Component*);
Component* FindComponent(const GameObject* g, ComponentMatch match);
void FindComponents(const GameObject* g, ComponentMatch match, std::vector<Component*>& out);
Component* FindComponentInChildren(const GameObject* g, bool includeInactive, ComponentMatch match);
void FindComponentsInChildren(const GameObject* g, bool includeInactive, ComponentMatch match,
                              std::vector<Component*>& out);
Component* FindComponentInParent(const GameObject* g, ComponentMatch match);
// A final class is matched by its exact type: cheaper than a cast that searches the bases,
// and look-ups of rectangles, bodies and colliders run for every node every frame.
template <class T, class C>
bool IsExactly(const C* c) {  // a template, so that C is complete where it is used
    return c && typeid(*c) == typeid(T);
}
template <class T>
bool Matches(const Component* c) {
    if constexpr (std::is_final_v<T>) return IsExactly<T>(c);
    else return dynamic_cast<const T*>(c) != nullptr;
}
// A component that Matches<T> accepted, as a T: a final class was matched by its exact type,
// so it needs no second search of the bases.
template <class T>
T* As(Component* c) {
    if constexpr (std::is_final_v<T>) return static_cast<T*>(c);
    else return dynamic_cast<T*>(c);
}
template <class T>
std::vector<T*> Cast(const std::vector<Component*>& list) {
    std::vector<T*> out;
    out.reserve(list.size());
    for (Component* c : list) out.push_back(As<T>(c));
    return out;
}
}  // namespace detail

// A part of a game object. Plain components have no frame hooks; Behaviour adds them.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const { return transform_; }
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Lifecycle, called by the engine. Awake once when first active in a live scene.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Whether the component takes part (a Behaviour can be disabled).
    virtual bool enabledSelf() const { return true; }

    const ClassInfo* classInfo() const;

    // What the interface walks make of this component, kept on it once worked out (its class
    // never changes): they run over every widget several times a frame. 0 until then.
    uint8_t walkKind() const { return walkKind_; }
    void SetWalkKind(uint8_t kind) const { walkKind_ = kind; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // its object's, which keeps one for life: read without a hop
    bool awoken_ = false;
    bool enableCalled_ = false;   // OnEnable ran and OnDisable has not yet
    bool destroyCalled_ = false;
    mutable uint8_t walkKind_ = 0;
};

template <class T> T* Component::GetComponent() const {
    return detail::As<T>(detail::FindComponent(gameObject_, &detail::Matches<T>));
}
template <class T> std::vector<T*> Component::GetComponents() const {
    std::vector<Component*> list;
    detail::FindComponents(gameObject_, &detail::Matches<T>, list);
    return detail::Cast<T>(list);
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return detail::As<T>(detail::FindComponentInChildren(gameObject_, includeInactive, &detail::Matches<T>));
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Component*> list;
    detail::FindComponentsInChildren(gameObject_, includeInactive, &detail::Matches<T>, list);
    return detail::Cast<T>(list);
}
template <class T> T* Component::GetComponentInParent() const {
    return detail::As<T>(detail::FindComponentInParent(gameObject_, &detail::Matches<T>));
}

}  // namespace sk
