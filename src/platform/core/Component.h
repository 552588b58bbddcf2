#pragma once
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace sk {

class GameObject;
class Transform;
struct ClassInfo;

// A part of a game object. Plain components have no frame hooks; Behaviour adds them.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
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

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
    bool enableCalled_ = false;   // OnEnable ran and OnDisable has not yet
    bool destroyCalled_ = false;
};

}  // namespace sk
