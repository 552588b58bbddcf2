/*
 * Gives a behaviour its routines, delayed calls and calls by name, mostly by forwarding to
 * Scheduler and World with itself as the host. Name lookups go through the type's ClassInfo, whose
 * fromComponent turns this into the pointer that registered entries are called with. CallMethod
 * falls back on the named StartCoroutine when no method matches, so a routine started that way
 * obeys the same rule about inactive objects.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Text.h"
#include "platform/core/World.h"

namespace sk {

void Behaviour::SetEnabled(bool enabled) { World::SetBehaviourEnabled(this, enabled); }

// Runs when a type does not override the hook, or when an override calls the base. An override
// should therefore not call it: the bit would make the world skip that hook from then on.
void Behaviour::Update() { emptyHooks_ |= kEmptyUpdate; }
void Behaviour::LateUpdate() { emptyHooks_ |= kEmptyLateUpdate; }
void Behaviour::FixedUpdate() { emptyHooks_ |= kEmptyFixedUpdate; }

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

// Only the object's active state is tested, so a disabled behaviour on an active object can still
// start routines.
CoroutineHandle Behaviour::StartCoroutine(Coroutine routine) {
    if (!gameObject()->activeInHierarchy()) {
        Debug::LogWarning(Concat("routine not started: ", gameObject()->name(), " is inactive"));
        return {};
    }
    return CoroutineHandle(Scheduler::Start(this, std::move(routine), {}));
}

CoroutineHandle Behaviour::StartCoroutine(std::string_view routineName) {
    const ClassInfo* info = classInfo();
    void* self = info ? info->fromComponent(this) : nullptr;
    const RoutineInfo* r = info ? info->FindRoutine(routineName, self) : nullptr;
    // Tested before the active state, so an unknown name is an error even on an inactive object.
    if (!r) {
        Debug::LogError(Concat("no routine named ", routineName, " on ", gameObject()->name()));
        return {};
    }
    if (!gameObject()->activeInHierarchy()) {
        Debug::LogWarning(Concat("routine ", routineName, " not started: ", gameObject()->name(), " is inactive"));
        return {};
    }
    return CoroutineHandle(Scheduler::Start(this, r->start(self), std::string(routineName)));
}

void Behaviour::StopCoroutine(std::string_view routineName) { Scheduler::StopByName(this, routineName); }

void Behaviour::StopCoroutine(const CoroutineHandle& handle) {
    if (auto s = handle.state()) Scheduler::Stop(s);
}

void Behaviour::StopAllCoroutines() { Scheduler::StopHost(this); }

void Behaviour::Invoke(std::string_view methodName, float seconds) {
    Scheduler::AddInvoke(this, methodName, seconds, -1.0f);
}

void Behaviour::AddTypedInvoke(std::function<void()> call, std::string key, float seconds) {
    Scheduler::AddInvoke(this, std::move(call), std::move(key), seconds);
}

bool Behaviour::IsInvokingTyped(const std::string& key) const { return Scheduler::IsInvokingTyped(this, key); }

void Behaviour::InvokeRepeating(std::string_view methodName, float seconds, float repeatRate) {
    Scheduler::AddInvoke(this, methodName, seconds, repeatRate);
}

void Behaviour::CancelInvoke(std::string_view methodName) { Scheduler::CancelInvoke(this, methodName); }
void Behaviour::CancelInvoke() { Scheduler::CancelInvoke(this, {}); }
bool Behaviour::IsInvoking(std::string_view methodName) const { return Scheduler::IsInvoking(this, methodName); }
bool Behaviour::IsInvoking() const { return Scheduler::IsInvoking(this, {}); }

bool Behaviour::CallMethod(std::string_view methodName) { return CallMethod(methodName, MethodArg{}); }

// A method wins over a routine of the same name. True means the name was found: a routine that
// StartCoroutine refuses because the object is inactive still gives true. A routine does not
// receive arg.
bool Behaviour::CallMethod(std::string_view methodName, const MethodArg& arg) {
    const ClassInfo* info = classInfo();
    if (!info) return false;
    void* self = info->fromComponent(this);
    const MethodInfo* m = info->FindMethod(methodName, self);
    if (m) {
        m->call(self, arg);
        return true;
    }
    // A routine by that name starts, as a scene-bound call to it would.
    self = info->fromComponent(this);
    if (info->FindRoutine(methodName, self)) {
        StartCoroutine(methodName);
        return true;
    }
    return false;
}

SK_COMPONENT(Behaviour, Component) {}

}  // namespace sk
