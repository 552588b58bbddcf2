#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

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
    enum EmptyHook : uint8_t { kEmptyUpdate = 1, kEmptyLateUpdate = 2, kEmptyFixedUpdate = 4 };
    uint8_t emptyHooks_ = 0;
    bool enabled_ = true;
    bool started_ = false;
    bool startQueued_ = false;
    int tickIndex_ = -1;
    bool runsWhilePaused_ = false;
};

}  // namespace sk
