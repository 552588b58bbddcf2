#pragma once
#include <cstdint>
#include <string>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace sk {

class GameObject;
class Transform;
class Component;

// Base of everything a scene holds. Each object owns a slot in the handle table so that
// Ref<T> can tell when it is gone.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& name() const = 0;
    virtual void SetName(std::string name) = 0;
    uint32_t InstanceId() const { return slot_; }
    bool destroyRequested() const { return destroyRequested_; }

    // Handle table access for Ref<T>.
    uint32_t handleSlot() const { return slot_; }
    uint32_t handleGeneration() const { return generation_; }
    static Object* Resolve(uint32_t slot, uint32_t generation);

private:
    friend class World;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    bool destroyRequested_ = false;
};

// Copies an object with its children and components in their present state; references inside
// the copied hierarchy point into the copy. Hooks run as for a new object.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
Component* InstantiateComponent(Component* original, Transform* parent);

template <class T>
T* Instantiate(T* component, Transform* parent = nullptr) {
    return static_cast<T*>(InstantiateComponent(component, parent));
}

// Takes effect at the end of the frame (or after `seconds` of game time).
void Destroy(Object* object, float seconds = 0.0f);
// Keeps an object (a root) through scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace sk
