/*
 * Remembers an object by slot and generation instead of by address. Assignment copies both numbers
 * from the target, and a read looks them up again through Object::Resolve, so an object can be
 * deleted without telling its handles. Comparisons use the looked-up pointer, not the stored
 * numbers.
 */
#pragma once
#include <cstdint>
#include <type_traits>

#include "platform/core/Object.h"

namespace sk {

// Weak handle to a scene object or component: reads empty once the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Assign(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        // Goes through get, so a handle whose target is gone is copied as an empty one.
        Assign(other.get());
    }
    Ref& operator=(T* target) {
        Assign(target);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        slot_ = 0;
        generation_ = 0;
        return *this;
    }

    T* get() const {
        if (slot_ == 0) return nullptr;
        Object* o = Object::Resolve(slot_, generation_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return get(); }
    // Needs a live target: get returns null for an empty or outdated handle.
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    // Two handles to different destroyed objects are equal, since both read as null.
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    void Assign(T* target) {
        if (target) {
            // This conversion needs T to be a complete type.
            const Object* o = target;
            slot_ = o->handleSlot();
            generation_ = o->handleGeneration();
        } else {
            slot_ = 0;
            generation_ = 0;
        }
    }
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace sk
