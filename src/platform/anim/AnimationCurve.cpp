/*
 * Stores keyframes sorted by time and evaluates them as cubic Hermite segments, with infinite
 * tangents acting as steps. Evaluate first brings a time outside the keys back into their span
 * according to the wrap mode, then EvaluateInside finds the two neighbouring keys and blends them.
 * The JSON reader and writer are hooked into the type's reflection record, through which other
 * code reads curves. Both the segment search and key insertion depend on the sorted order.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include "platform/io/ValueJson.h"
#include <string>

#include "platform/core/Reflect.h"
#include "platform/core/Text.h"
#include "platform/math/Mathf.h"

namespace sk {
namespace {


// The one ordering used for sorting, inserting and searching. These must agree, or the binary
// searches would land on the wrong key.
bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// Gives the spellings that ReadWrap accepts, so a written curve can be read back.
const char* WrapName(WrapMode m) {
    switch (m) {
        case WrapMode::Loop: return "Loop";
        case WrapMode::PingPong: return "PingPong";
        default: return "Clamp";
    }
}

bool ReadWrap(const Json& j, WrapMode& out, std::string& error) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if (s == "Clamp") out = WrapMode::Clamp;
        else if (s == "Loop") out = WrapMode::Loop;
        else if (s == "PingPong") out = WrapMode::PingPong;
        else {
            error = Concat("unknown wrap mode \"", s, "\" (Clamp, Loop or PingPong)");
            return false;
        }
        return true;
    }
    error = "a wrap mode is one of \"Clamp\", \"Loop\", \"PingPong\"";
    return false;
}

// A number, or "Infinity" / "-Infinity" for a step tangent.
bool ReadNumber(const Json& j, float& out) {
    if (j.is_number()) {
        out = j.get<float>();
        return true;
    }
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if (s == "Infinity") out = std::numeric_limits<float>::infinity();
        else if (s == "-Infinity") out = -std::numeric_limits<float>::infinity();
        else return false;
        return true;
    }
    return false;
}

// JSON has no literal for infinity, so step tangents are written as the strings that ReadNumber
// understands.
Json WriteNumber(float v) {
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    return v;
}

// Accepts a list of two or four numbers, or an object. Tangents or object fields that are left out
// keep the Keyframe defaults, and a list of three is refused because it would be unclear which
// tangent it gives.
bool ReadKey(const Json& j, Keyframe& key, std::string& error) {
    bool ok = true;
    if (j.is_array() && (j.size() == 2 || j.size() == 4)) {
        ok = ReadNumber(j[0], key.time) && ReadNumber(j[1], key.value);
        if (ok && j.size() == 4) ok = ReadNumber(j[2], key.inTangent) && ReadNumber(j[3], key.outTangent);
    } else if (j.is_object()) {
        static const char* names[] = {"time", "value", "inTangent", "outTangent"};
        float* slots[] = {&key.time, &key.value, &key.inTangent, &key.outTangent};
        for (int i = 0; i < 4 && ok; ++i)
            if (j.contains(names[i])) ok = ReadNumber(j[names[i]], *slots[i]);
    } else {
        ok = false;
    }
    if (!ok) error = Concat("a key is [time, value] or [time, value, inTangent, outTangent], not ", j.dump());
    return ok;
}

bool ReadCurve(void* dst, const void* json, std::string& error) {
    const Json& j = *static_cast<const Json*>(json);
    if (!j.is_object()) {
        error = "a curve is an object with \"keys\"";
        return false;
    }
    // The curve is filled locally and assigned at the end, so an error leaves the destination
    // untouched. Missing "keys" give an empty curve, which evaluates to 0.
    AnimationCurve curve;
    if (j.contains("keys")) {
        const Json& keys = j["keys"];
        if (!keys.is_array()) {
            error = "\"keys\" is a list of keys";
            return false;
        }
        std::vector<Keyframe> list;
        for (const Json& k : keys) {
            Keyframe key;
            if (!ReadKey(k, key, error)) return false;
            list.push_back(key);
        }
        // Goes through SetKeys so that keys listed out of order in the JSON are sorted.
        curve.SetKeys(std::move(list));
    }
    if (j.contains("preWrapMode") && !ReadWrap(j["preWrapMode"], curve.preWrapMode, error)) return false;
    if (j.contains("postWrapMode") && !ReadWrap(j["postWrapMode"], curve.postWrapMode, error)) return false;
    *static_cast<AnimationCurve*>(dst) = std::move(curve);
    return true;
}

void WriteCurve(const void* src, void* json) {
    const auto& curve = *static_cast<const AnimationCurve*>(src);
    Json keys = Json::array();
    // Writes the four-number form, which keeps both tangents instead of leaving them to the
    // defaults on reading.
    for (const Keyframe& k : curve.keys())
        keys.push_back({WriteNumber(k.time), WriteNumber(k.value), WriteNumber(k.inTangent), WriteNumber(k.outTangent)});
    *static_cast<Json*>(json) = Json{{"keys", std::move(keys)},
                                     {"preWrapMode", WrapName(curve.preWrapMode)},
                                     {"postWrapMode", WrapName(curve.postWrapMode)}};
}

}  // namespace

SK_RECORD(AnimationCurve) {
    r.info().readJson = &ReadCurve;
    r.info().writeJson = &WriteCurve;
}

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // Keys with equal times are kept, in the order given. Two such keys make a jump, as evaluation
    // at that time starts from the later one.
    std::stable_sort(keys.begin(), keys.end(), ByTime);
    keys_ = std::move(keys);
}

int AnimationCurve::AddKey(Keyframe key) {
    // Inserts after keys of the same time, matching the stable order of SetKeys. The returned
    // index holds only until keys are added before it or removed.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key, ByTime);
    return static_cast<int>(keys_.insert(at, key) - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    // An index out of range is ignored.
    if (index >= 0 && index < length()) keys_.erase(keys_.begin() + index);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    const float first = keys_.front().time, last = keys_.back().time;
    const float span = last - first;
    // Inside the span this picks postWrapMode too, but the mode is used only when the time lies
    // outside.
    WrapMode mode = time < first ? preWrapMode : postWrapMode;
    // A span of 0, as with a single key, cannot be repeated, so such a curve falls through to
    // clamping.
    if ((time < first || time > last) && span > 0.0f) {
        // Wrapping is measured from the first key, not from 0. With keys from 1 to 3, Loop takes
        // time 3.5 to 1 + Repeat(2.5, 2) = 1.5, while PingPong runs back to 2.5.
        if (mode == WrapMode::Loop) time = first + Mathf::Repeat(time - first, span);
        else if (mode == WrapMode::PingPong) time = first + Mathf::PingPong(time - first, span);
    }
    return EvaluateInside(time);
}

// Clamps to the end keys, so it also serves the Clamp wrap.
float AnimationCurve::EvaluateInside(float time) const {
    // Finds the first key strictly later than the time. Evaluate has already ruled out an empty
    // list, which front() below relies on.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe(time, 0), ByTime);
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    // An infinite tangent on either side of the segment holds the left key's value until the next
    // key is reached. It must be tested first, since infinity in the sum below would spoil the
    // result.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    // Greater than 0 even with duplicate times, because k1 is strictly later than `time` and k0 is
    // not.
    const float dt = k1.time - k0.time;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    // Tangents are slopes per unit of time, so they are scaled by dt. From 0 to 10 over 2 with
    // both slopes 5, time 0.5 gives s = 0.25 and 1.40625 - 0.46875 + 1.5625 = 2.5, a straight
    // line.
    return (2 * s3 - 3 * s2 + 1) * k0.value + (s3 - 2 * s2 + s) * dt * k0.outTangent + (s3 - s2) * dt * k1.inTangent +
           (-2 * s3 + 3 * s2) * k1.value;
}

// Gives the facing tangents of both keys the slope of the line, which makes the cubic straight.
// The outer tangents are 0 and do not affect Evaluate; equal times give slope 0 instead of a
// division by zero.
AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    float dt = timeEnd - timeStart;
    float slope = dt != 0.0f ? (valueEnd - valueStart) / dt : 0.0f;
    return AnimationCurve{{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}};
}

// Leaves the tangents at the Keyframe defaults. With flat tangents only the value terms count, so
// a quarter of the time covers about 0.156 of the change.
AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve{{timeStart, valueStart}, {timeEnd, valueEnd}};
}

// Two keys rather than one give the curve a time span, so its last key can mark an end time.
AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve{{timeStart, value}, {timeEnd, value}};
}

}  // namespace sk
