#pragma once
#include <functional>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"

namespace sk {

struct Collision;
class Collider;

// A component with frame hooks, timed routines and named delayed calls.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool enabledSelf() const override { return enabled_; }
    bool isActiveAndEnabled() const;

    virtual void Start() {}
    // The frame hooks of a type that has none note it on their first call, and the world
    // passes the behaviour by from then on.
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnTriggerEnter(Collider* other) {}
    virtual void OnParticleCollision(GameObject* other) {}

    // Timed routines: start at once, run up to their first await.
    CoroutineHandle StartCoroutine(Coroutine routine);
    CoroutineHandle StartCoroutine(std::string_view routineName);
    void StopCoroutine(std::string_view routineName);
    void StopCoroutine(const CoroutineHandle& handle);
    void StopAllCoroutines();

    // Typed delayed calls: run at the delayed calls' place in the frame like named ones, and
    // are dropped with the object they are hosted by (`self`, or this for a plain call).
    // CancelInvoke() and IsInvoking() without a name count them too.
    template <class T, class Owner>
    void Invoke(T* self, void (Owner::*method)(), float seconds) {
        static_assert(std::is_base_of_v<Behaviour, T> && std::is_base_of_v<Owner, T>,
                      "the host of a delayed call is a behaviour that has the method");
        self->Behaviour::AddTypedInvoke([self, method] { (self->*method)(); }, CallKey(method), seconds);
    }
    void Invoke(std::function<void()> call, float seconds) { AddTypedInvoke(std::move(call), {}, seconds); }
    // Whether that method is pending as a typed delayed call on self.
    template <class T, class Owner>
    bool IsInvoking(const T* self, void (Owner::*method)()) const {
        return self->Behaviour::IsInvokingTyped(CallKey(method));
    }

    // Named delayed calls through the type's method table.
    void Invoke(std::string_view methodName, float seconds);
    void InvokeRepeating(std::string_view methodName, float seconds, float repeatRate);
    void CancelInvoke(std::string_view methodName);
    void CancelInvoke();
    bool IsInvoking(std::string_view methodName) const;
    bool IsInvoking() const;

    // Routines of most objects stand still while the game is paused (Time::paused); interface
    // pieces that must go on animating over the pause screen say so.
    bool runsWhilePaused() const { return runsWhilePaused_; }
    void SetRunsWhilePaused(bool runs) { runsWhilePaused_ = runs; }

    // Calls a registered method by name (scene-bound buttons, animation events).
    bool CallMethod(std::string_view methodName);
    bool CallMethod(std::string_view methodName, const struct MethodArg& arg);

private:
    friend class World;
    // A typed call's identity: the member pointer's bytes (stable for one method in one build).
    template <class M>
    static std::string CallKey(M method) {
        return std::string(typeid(M).name()) + std::string(reinterpret_cast<const char*>(&method), sizeof(M));
    }
    void AddTypedInvoke(std::function<void()> call, std::string key, float seconds);
    bool IsInvokingTyped(const std::string& key) const;

    enum EmptyHook : uint8_t { kEmptyUpdate = 1, kEmptyLateUpdate = 2, kEmptyFixedUpdate = 4 };
    uint8_t emptyHooks_ = 0;
    bool enabled_ = true;
    bool started_ = false;
    bool startQueued_ = false;
    int tickIndex_ = -1;
    bool runsWhilePaused_ = false;
};

}  // namespace sk
