/*
 * Runs animator state machines and writes the resulting poses to transforms. Enabled animators sit
 * in a shared registry, and an engine system calls Advance on them once per animation hook. Each
 * step syncs with the assigned controller, binds clip curves to transforms on first use, sweeps
 * the state's time while firing events, takes at most one transition and writes the pose. The
 * public setters only change parameter values; transitions read them on the next step. Public
 * calls that touch state or parameters sync first, so a newly assigned controller takes effect at
 * once.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace sk {
namespace {

// A very short looping clip under a very long frame: beyond this many passes in one step the
// rest is skipped without events.
constexpr int kMaxPassesPerStep = 64;

// Raw pointers that the registry does not own, which is why an animator must leave it before it
// dies. Being a function-local static, the list exists from its first use, whatever the order of
// static initialisation.
std::vector<Animator*>& Registry() {
    static std::vector<Animator*> animators;
    return animators;
}

// Does nothing when the animator is not listed, so OnDisable and the destructor can both call it.
// The others keep their order.
void Unregister(Animator* a) {
    auto& list = Registry();
    list.erase(std::remove(list.begin(), list.end(), a), list.end());
}

class AnimatorSystem final : public EngineSystem {
public:
    void OnAnimate() override {
        float dt = Time::deltaTime();
        // An event may enable or disable animators: walk a copy and skip those that left.
        std::vector<Ref<Animator>> list(Registry().begin(), Registry().end());
        // Animators enabled by an event during this walk are not in the copy and take their first
        // step next frame.
        for (const Ref<Animator>& a : list)
            if (a && a->isActiveAndEnabled()) a->Advance(dt);
    }
};

AnimatorSystem& System() {
    static AnimatorSystem system;
    return system;
}

const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float: return "Float";
        case AnimatorParameterType::Int: return "Int";
        case AnimatorParameterType::Bool: return "Bool";
        default: return "Trigger";
    }
}

}  // namespace

SK_COMPONENT(Animator, Behaviour) {
    r.Field("controller", &Animator::controller);
    r.Field("speed", &Animator::speed);
}

// Playback state of one animator, tied to the controller in `bound`. Indices into states,
// parameters and targets, as well as curve pointers, refer to that controller's lists, so those
// lists must not be resized while it is bound.
struct Animator::Runtime {
    struct Target {
        Ref<Transform> transform;
        std::array<Vector3, 3> rest;          // localPosition, localEulerAngles, localScale
        std::array<bool, 3> animated{};
        EulerCache rotation;                  // most keys turn one axis of three
        std::array<Vector3, 3> written;       // what the last pose wrote
        uint32_t version = 0;                 // the transform's version right after that write
        bool wrote = false;
    };
    struct Channel {
        int target;
        int group;
        int axis;
        const AnimationCurve* curve;
    };

    Animator& owner;
    // Shared ownership keeps the old controller and its clips alive until Sync notices that the
    // field has changed.
    std::shared_ptr<AnimatorController> bound;  // the controller the state below belongs to
    // Parallel to bound->parameters: the index from FindParameter is valid here too. Ints are
    // floats as well, hence exact only up to 16777216 in magnitude.
    std::vector<float> values;                  // per parameter; bools and triggers 0 or 1
    int state = -1;
    float time = 0;            // seconds into the current pass
    int passes = 0;            // whole passes of a looping state
    bool includeStart = true;  // the next sweep also fires events at the pass's very start
    // FireEvents compares it before and after a call. Unlike comparing `state`, this also reveals
    // a new entry into a state with the same index.
    unsigned serial = 0;       // changes with every state entry

    bool posed = false;
    std::vector<Target> targets;
    std::vector<std::vector<Channel>> channels;  // per state
    std::vector<std::array<Vector3, 3>> scratch;
    // Survives a change of controller. The messages carry the controller's name, so the same
    // mistake in another controller is still logged.
    std::set<std::string, std::less<>> reported;  // messages already logged

    explicit Runtime(Animator& a) : owner(a) {}

    const AnimatorController* c() const { return bound.get(); }

    // Lookups and events can fail every frame; the set keeps a repeated mistake from flooding the
    // log.
    void ReportOnce(const std::string& message) {
        if (reported.insert(message).second) Debug::LogError(message);
    }

    std::string Who() const {
        return Concat("Animator on \"", owner.gameObject()->name(), "\" (", bound ? bound->name : std::string("no controller"),
                      ")");
    }

    // Starts over whenever the controller field points elsewhere.
    void Sync() {
        if (owner.controller == bound) return;
        bound = owner.controller;
        values.clear();
        targets.clear();
        channels.clear();
        // Makes the next Advance bind again, so the rest pose is then taken from wherever the
        // transforms stand at that moment.
        posed = false;
        state = -1;
        if (!bound) return;
        for (const AnimatorParameter& p : bound->parameters) values.push_back(p.defaultValue);
        // A controller without states leaves `state` at -1, so Current() is null and Advance does
        // nothing, though parameters can still be set. The clamp turns an out-of-range default
        // into the nearest valid index.
        if (!bound->states.empty()) Enter(std::clamp(bound->defaultState, 0, static_cast<int>(bound->states.size()) - 1));
    }

    // Restarts time even when index is the current state. It neither fires events nor writes a
    // pose: the next sweep does the first, thanks to includeStart, and WritePose the second.
    void Enter(int index) {
        state = index;
        time = 0;
        passes = 0;
        includeStart = true;
        ++serial;
    }

    const AnimatorState* Current() const { return bound && state >= 0 ? &bound->states[static_cast<size_t>(state)] : nullptr; }

    float Length() const {
        const AnimatorState* s = Current();
        return s && s->clip ? s->clip->length() : 0.0f;
    }

    // With a 2 s clip, one finished pass and time 1 this gives 1 + 1/2 = 1.5. A state that does
    // not loop keeps passes at 0 while time runs past the clip, so it exceeds 1 as well. Without a
    // clip, or with length 0, it is 0 until time has moved and 1 afterwards, so an exit time of up
    // to 1 is met after the first positive step.
    float NormalizedTime() const {
        float len = Length();
        if (len > 0) return static_cast<float>(passes) + time / len;
        return time > 0 || passes > 0 ? 1.0f : 0.0f;
    }

    // Null, with a message logged once, when the name is unknown or the type differs. The pointer
    // reaches into `values` and must not be kept: the next Sync may clear that vector.
    float* Parameter(std::string_view name, AnimatorParameterType type) {
        Sync();
        int i = bound ? bound->FindParameter(name) : -1;
        if (i < 0) {
            ReportOnce(Concat(Who(), ": no parameter \"", std::string(name), "\""));
            return nullptr;
        }
        AnimatorParameterType actual = bound->parameters[static_cast<size_t>(i)].type;
        if (actual != type) {
            ReportOnce(Concat(Who(), ": parameter \"", std::string(name), "\" is a ", TypeName(actual), ", not a ",
                              TypeName(type)));
            return nullptr;
        }
        return &values[static_cast<size_t>(i)];
    }

    // Finds the transforms the clips drive and remembers their pose before any clip touched them.
    void Bind() {
        // Set before the search, so a path that is not found now is not looked for every frame;
        // only a change of controller binds again.
        posed = true;
        std::map<std::string, int> byPath;
        channels.assign(bound->states.size(), {});
        for (size_t s = 0; s < bound->states.size(); ++s) {
            const AnimationClip* clip = bound->states[s].clip.get();
            if (!clip) continue;
            for (const AnimationBinding& b : clip->curves) {
                auto found = byPath.find(b.path);
                if (found == byPath.end()) {
                    Transform* t = b.path.empty() ? owner.transform() : owner.transform()->Find(b.path);
                    if (!t) {
                        ReportOnce(Concat(Who(), ": clip \"", clip->name, "\" animates \"", b.path,
                                          "\", which is not a child of this object"));
                        continue;
                    }
                    // One target per path, shared by the clips of all states, so the rest pose is
                    // read once, before the first WritePose for this controller.
                    targets.push_back({t, {t->localPosition(), t->localEulerAngles(), t->localScale()}});
                    found = byPath.emplace(b.path, static_cast<int>(targets.size()) - 1).first;
                }
                // The enum's order matches the order of rest, animated and written, so its value
                // serves as an index: "localEulerAngles.z" becomes group 1, axis 2. Reordering the
                // enum would send curves to the wrong property.
                int group = static_cast<int>(b.property);
                targets[static_cast<size_t>(found->second)].animated[static_cast<size_t>(group)] = true;
                channels[s].push_back({found->second, group, b.axis, &b.curve});
            }
        }
        scratch.resize(targets.size());
    }

    // Every behaviour gets the call, even after one has accepted it, because |= does not
    // short-circuit.
    void Dispatch(const AnimationClip& clip, const AnimationEvent& e) {
        bool received = false;
        for (Behaviour* b : owner.gameObject()->GetComponents<Behaviour>())
            received |= b->CallMethod(e.functionName, e.parameter);
        if (!received)
            ReportOnce(Concat(Who(), ": clip \"", clip.name, "\" event \"", e.functionName,
                              "\" has no receiver on this object"));
    }

    // Fires the events in [from, to] (from itself only when asked). False when an event changed
    // the state or stopped the animator: the rest of the sweep is then moot.
    bool FireEvents(const AnimationClip* clip, float from, float to, bool includeFrom) {
        if (!clip) return true;
        unsigned entered = serial;
        for (const AnimationEvent& e : clip->events) {
            // Relies on the events being in time order. An event exactly at `to` still fires; the
            // next sweep starts at that time without its start, so it does not fire twice.
            if (e.time > to) break;
            if (e.time < from || (e.time == from && !includeFrom)) continue;
            Dispatch(*clip, e);
            // The event may have called Play, disabled this animator or replaced its controller.
            // Later events of the old clip must then not fire.
            if (serial != entered || !owner.isActiveAndEnabled() || owner.controller != bound) return false;
        }
        return true;
    }

    // Moves the state's time on by `step` seconds, pass by pass. False when an event took over.
    bool Sweep(float step) {
        const AnimatorState& s = *Current();
        const AnimationClip* clip = s.clip.get();
        const float len = Length();
        float remaining = step;
        for (int pass = 0; pass < kMaxPassesPerStep; ++pass) {
            float end = time + remaining;
            bool wraps = s.loop && len > 0 && end >= len;
            float from = time;
            bool includeFrom = includeStart;
            // Cleared before the events run: if one of them enters a state, Enter sets it again
            // and that value must survive.
            includeStart = false;
            if (!FireEvents(clip, from, wraps ? len : end, includeFrom)) return false;
            if (!wraps) {
                time = end;
                return true;
            }
            remaining = end - len;
            time = 0;
            ++passes;
            // The new pass begins at 0, where an event has not fired yet in this pass. If the step
            // ended exactly on the wrap, that event waits for the next sweep.
            includeStart = true;
            if (remaining <= 0) return true;
        }
        // Reached only when every round wrapped, so len is above 0 here. A 0.5 s clip at 0 with a
        // step of 40.2 uses 32 s in 64 passes; of the 8.2 left, fmod keeps 0.2.
        time = std::fmod(remaining, len);
        return true;
    }

    // All conditions must hold; with none, the exit time alone decides. As whole passes count, an
    // exit time of 1.5 is met in the middle of the second pass and stays met afterwards.
    bool Holds(const AnimatorTransition& t) const {
        if (t.hasExitTime && NormalizedTime() < t.exitTime) return false;
        for (const AnimatorCondition& c : t.conditions) {
            float v = values[static_cast<size_t>(c.parameter)];
            bool ok = false;
            switch (c.mode) {
                case AnimatorConditionMode::If: ok = v != 0; break;
                case AnimatorConditionMode::IfNot: ok = v == 0; break;
                case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
                case AnimatorConditionMode::Less: ok = v < c.threshold; break;
                case AnimatorConditionMode::Equals: ok = v == c.threshold; break;
                case AnimatorConditionMode::NotEqual: ok = v != c.threshold; break;
            }
            if (!ok) return false;
        }
        return true;
    }

    void Take(const AnimatorTransition& t) {
        // Only the transition taken consumes its triggers. One tested by a transition that failed
        // stays set until a later one uses it or ResetTrigger clears it.
        for (const AnimatorCondition& c : t.conditions)
            if (bound->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
                values[static_cast<size_t>(c.parameter)] = 0;
        Enter(t.destination);
    }

    // The first match in list order wins, so the order in the controller is the priority. The
    // canTransitionToSelf test applies to any-state transitions alone; a state's own transition
    // may lead back to itself.
    void Transition() {
        for (const AnimatorTransition& t : bound->anyStateTransitions)
            if ((t.destination != state || t.canTransitionToSelf) && Holds(t)) return Take(t);
        for (const AnimatorTransition& t : Current()->transitions)
            if (Holds(t)) return Take(t);
    }

    void WritePose() {
        const AnimatorState& s = *Current();
        // Time of a state that does not loop runs on past the end for the sake of exit times, so
        // it is capped here and the pose stays on the clip's end.
        float clipTime = s.loop ? time : std::min(time, Length());
        // Starting from rest resets what another state's clip animated and this one leaves alone.
        // If only Walk turns a leg, entering Idle puts the leg back at its rest angle.
        for (size_t i = 0; i < targets.size(); ++i) scratch[i] = targets[i].rest;
        for (const Channel& ch : channels[static_cast<size_t>(state)])
            scratch[static_cast<size_t>(ch.target)][static_cast<size_t>(ch.group)][ch.axis] = ch.curve->Evaluate(clipTime);
        for (size_t i = 0; i < targets.size(); ++i) {
            Target& target = targets[i];
            Transform* t = target.transform.get();
            if (!t) continue;
            const auto& v = scratch[i];
            // A transform untouched since the last pose already holds a value that did not change:
            // writing it again would only tell physics and the interface that it moved.
            const bool untouched = target.wrote && t->version() == target.version;
            auto changed = [&](size_t g) {
                return target.animated[g] && !(untouched && std::memcmp(&target.written[g], &v[g], sizeof(Vector3)) == 0);
            };
            if (changed(0)) t->SetLocalPosition(v[0]);
            if (changed(1)) t->SetLocalRotation(target.rotation.Rotation(v[1]));
            if (changed(2)) t->SetLocalScale(v[2]);
            target.written = v;
            // Read after the setters, since their own writes must not look like someone else's
            // change next frame. If other code touches the transform later, the versions differ
            // and all its animated properties are written again.
            target.version = t->version();
            target.wrote = true;
        }
    }

    void Advance(float dt) {
        Sync();
        if (!Current()) return;
        if (!posed) Bind();
        float step = dt * owner.speed * Current()->speed;
        // A zero or negative step moves no time and fires no events, but transitions and the pose
        // below still run, so parameters work while time stands still.
        if (step > 0 && !Sweep(step)) {
            // After an event has entered another state, that state shows its pose at time 0 this
            // frame; its transitions wait for the next step.
            if (Current() && owner.controller == bound) WritePose();
            return;
        }
        // Comes before the pose, so a state entered here is visible in the same frame. It starts
        // at 0: time the old state had left over is not carried across.
        Transition();
        WritePose();
    }
};

Animator::Animator() : rt_(std::make_unique<Runtime>(*this)) {}

// Defined here because unique_ptr needs the complete Runtime to delete it.
Animator::~Animator() { Unregister(this); }

void Animator::OnEnable() {
    Engine::AddSystem(&System());
    // A second entry would advance the animator twice per frame.
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
}

void Animator::OnDisable() { Unregister(this); }

void Animator::Advance(float deltaTime) { rt_->Advance(deltaTime); }

void Animator::Play(std::string_view stateName) {
    rt_->Sync();
    int index = controller ? controller->FindState(stateName) : -1;
    if (index < 0) {
        rt_->ReportOnce(Concat(rt_->Who(), ": no state \"", std::string(stateName), "\" to play"));
        return;
    }
    // Calling Play every frame with the same name therefore does not hold the clip at its start.
    if (index != rt_->state) rt_->Enter(index);
}

bool Animator::IsInState(std::string_view stateName) const {
    const AnimatorState* s = (rt_->Sync(), rt_->Current());
    return s && s->name == stateName;
}

const std::string& Animator::GetCurrentStateName() const {
    // The function returns a reference, so the empty name needs storage that outlives the call.
    static const std::string none;
    const AnimatorState* s = (rt_->Sync(), rt_->Current());
    return s ? s->name : none;
}

float Animator::normalizedTime() const { return (rt_->Sync(), rt_->NormalizedTime()); }

void Animator::SetBool(std::string_view name, bool value) {
    if (float* v = rt_->Parameter(name, AnimatorParameterType::Bool)) *v = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    float* v = rt_->Parameter(name, AnimatorParameterType::Bool);
    return v && *v != 0;
}

void Animator::SetTrigger(std::string_view name) {
    if (float* v = rt_->Parameter(name, AnimatorParameterType::Trigger)) *v = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (float* v = rt_->Parameter(name, AnimatorParameterType::Trigger)) *v = 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (float* v = rt_->Parameter(name, AnimatorParameterType::Float)) *v = value;
}

float Animator::GetFloat(std::string_view name) const {
    float* v = rt_->Parameter(name, AnimatorParameterType::Float);
    return v ? *v : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (float* v = rt_->Parameter(name, AnimatorParameterType::Int)) *v = static_cast<float>(value);
}

int Animator::GetInteger(std::string_view name) const {
    float* v = rt_->Parameter(name, AnimatorParameterType::Int);
    return v ? static_cast<int>(*v) : 0;
}

}  // namespace sk
