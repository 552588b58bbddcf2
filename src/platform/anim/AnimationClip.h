#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Reflect.h"

namespace sk {

// The transform property a clip curve drives, one axis at a time.
enum class AnimatedProperty { LocalPosition, LocalEulerAngles, LocalScale };

struct AnimationBinding {
    std::string path;  // child transform relative to the animator's object ("" is the object itself)
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    int axis = 0;      // 0 x, 1 y, 2 z
    AnimationCurve curve;
};

// A call by name on the animator's behaviours when the clip passes `time`.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    MethodArg parameter;
};

// Keyframed curves on child transforms plus timed events. JSON (a file "*.anim.json", or inline
// in a controller):
//   {"length": 1,
//    "curves": [{"path": "LegL1", "property": "localEulerAngles.z", "keys": [[0, -20], [0.5, 20], [1, -20]]}],
//    "events": [{"time": 0.3, "function": "Atk"}]}
// Properties: localPosition, localEulerAngles, localScale, each ".x", ".y" or ".z". Keys as in
// AnimationCurve. An event may carry one argument: "int", "float", "string" or "bool".
// The length defaults to the last key or event time.
class AnimationClip {
public:
    std::string name;
    std::vector<AnimationBinding> curves;
    std::vector<AnimationEvent> events;  // in time order

    float length() const { return length_; }
    void SetLength(float length) { length_ = length; }

    // Reads a clip from a parsed JSON value (an nlohmann::ordered_json, platform side). False with a
    // message naming the bad part.
    static bool ReadJson(const void* json, AnimationClip& out, std::string& error);
    static std::shared_ptr<AnimationClip> LoadFile(const std::string& file);

private:
    float length_ = 0;
};

}  // namespace sk
