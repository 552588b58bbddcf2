#pragma once
#include <functional>
#include <vector>

#include "platform/core/Reflect.h"
#include "platform/ui/BoundCall.h"

namespace sk {

// A widget's event: method calls bound in the scene document (`calls`, run first, in order),
// then the listeners added in code.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    std::vector<BoundCall> calls;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        BoundCall::InvokeAll(calls);
        // A listener may add or remove listeners: run the ones present now.
        auto current = listeners_;
        for (auto& l : current)
            if (l) l(args...);
    }

private:
    std::vector<Listener> listeners_;
};

// Registers the scene-bound calls of a widget's event as the designer field `name`.
template <class C, class... Args>
void BoundCallsField(ClassBuilder<C>& r, const char* name, UIEvent<Args...> C::*event) {
    r.info().fields.push_back(FieldInfo{name, DescOf<std::vector<BoundCall>>(), [event](void* self) -> void* {
                                            return &(static_cast<C*>(self)->*event).calls;
                                        }});
}

}  // namespace sk
