#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"

namespace sk {

class AnimatorController;

// Plays an AnimatorController on this object and its children. Animators advance once per frame
// by the scaled frame time times `speed`, after Update and the timed routines and before
// LateUpdate (an engine hook), so LateUpdate sees this frame's pose. A disabled animator, or one
// on an inactive object, holds its pose and its state; a copy made with Instantiate starts again
// from the default state with the default parameters.
//
// Each frame: the state's time moves on and the clip's events in the stretch passed fire once per
// pass, in time order (an event at 0 fires on entering the state); then the first transition
// whose exit time and conditions hold is taken (any-state transitions first; triggers it tests
// are consumed), switching at once with no cross-fade; then the pose is written. The animator
// owns every property that a clip of its controller animates: a state whose clip leaves such a
// property alone holds it at the value it had when the animator first played.
// Events call the method of that name on every behaviour of this object (Behaviour::CallMethod).
class Animator : public Behaviour {
public:
    std::shared_ptr<AnimatorController> controller;
    float speed = 1;

    Animator();
    ~Animator() override;

    // Switches to the state from its start; a state that is already playing goes on.
    void Play(std::string_view stateName);
    bool IsInState(std::string_view stateName) const;
    const std::string& GetCurrentStateName() const;  // "" without a controller
    // Time in the current state over its clip's length (1.5: half way through the second pass).
    float normalizedTime() const;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // One step of the state machine and the pose; the engine's frame hook calls it.
    void Advance(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Runtime;
    std::unique_ptr<Runtime> rt_;
};

}  // namespace sk
