#pragma once
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace sk {

// What a curve does before its first key (pre) or after its last (post).
enum class WrapMode { Clamp, Loop, PingPong };

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key; infinite makes the segment before it a step
    float outTangent = 0;  // slope leaving the key; infinite makes the segment after it a step
    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v, float in = 0, float out = 0) : time(t), value(v), inTangent(in), outTangent(out) {}
};

// A keyframed float curve: cubic Hermite between neighbouring keys, tangents scaled by the key
// interval. Keys are kept sorted by time. JSON: {"keys": [[t, v, in, out], ...],
// "preWrapMode": "Clamp", "postWrapMode": "Loop"} (a key may also be [t, v] or an object with
// time/value/inTangent/outTangent; a tangent may be "Infinity" or "-Infinity").
class AnimationCurve {
public:
    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // No keys: 0. One key: its value. Outside the keys the wrap modes decide.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_[static_cast<std::size_t>(index)]; }
    // Inserts in time order; returns the key's index.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    void RemoveKey(int index);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

private:
    float EvaluateInside(float time) const;
    std::vector<Keyframe> keys_;
};

}  // namespace sk
