#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace sk {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0;  // bools and triggers: 0 or 1
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = 0;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int destination = 0;  // state index
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalised time of the source state
    bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;  // may be empty: the state holds the rest pose
    float speed = 1;
    bool loop = true;
    std::vector<AnimatorTransition> transitions;
};

// A state machine asset, loaded with Resources::Load<AnimatorController>("Anim/Spider") from
// "Anim/Spider.controller.json":
//   {"parameters": [{"name": "Walk", "type": "Bool"}, {"name": "Blow", "type": "Trigger"},
//                   {"name": "Speed", "type": "Float", "default": 1}],
//    "defaultState": "Idle",                      (else the first state)
//    "clips": {"Walk": {...clip...}},             (clips shared by the states of this file)
//    "states": [{"name": "Idle", "clip": "Walk", "speed": 1, "loop": true,
//                "transitions": [{"to": "Attack", "conditions": [{"parameter": "Walk", "mode": "IfNot"}]},
//                                {"to": "Idle", "hasExitTime": true, "exitTime": 1}]}],
//    "anyStateTransitions": [{"to": "Death", "conditions": [{"parameter": "Death"}]}]}
// A state's "clip" is a clip object, a name in "clips", or a clip asset path ("Anim/SpiderWalk"
// for "Anim/SpiderWalk.anim.json"). Condition modes: If (the default; a bool true or a trigger
// set), IfNot, Greater, Less, Equals, NotEqual (with "threshold"). A transition with an
// "exitTime" waits for it unless "hasExitTime" is false. Mistakes are one error line each naming
// the file and the part; the rest of the file still loads.
class AnimatorController {
public:
    std::string name;  // the resource path
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;
    int defaultState = 0;

    int FindState(std::string_view stateName) const;
    int FindParameter(std::string_view parameterName) const;

    // Null (with an error line) when the text is not a controller at all. `source` names the
    // file in messages.
    static std::shared_ptr<AnimatorController> Parse(std::string_view text, const std::string& source);
};

}  // namespace sk
