/*
 * Turns JSON into animation clips, from a file or from a value already parsed by the caller.
 * ReadJson reads the curves and then the events, tracking the latest time among them, which
 * becomes the clip's length unless the JSON gives one. The keys of a curve are read by the reader
 * that AnimationCurve registers with the reflection system. Each reading step returns false with a
 * message, and LoadFile logs that message with the file's name. A static initializer registers
 * LoadFile with Resources as the loader for clips.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include "platform/io/ValueJson.h"

#include "platform/core/Debug.h"
#include "platform/core/Text.h"
#include "platform/io/Resources.h"

namespace sk {
namespace {


// Splits at the last dot and needs exactly one letter after it: "localScale.y" gives the group
// "localScale" and axis 'y' - 'x' = 1. "localScale." and "localScale.yy" both fail the length
// test.
bool ReadProperty(const std::string& text, AnimationBinding& b) {
    auto dot = text.rfind('.');
    if (dot == std::string::npos || dot + 2 != text.size()) return false;
    std::string group = text.substr(0, dot);
    char axis = text[dot + 1];
    if (axis < 'x' || axis > 'z') return false;
    b.axis = axis - 'x';
    if (group == "localPosition") b.property = AnimatedProperty::LocalPosition;
    else if (group == "localEulerAngles") b.property = AnimatedProperty::LocalEulerAngles;
    else if (group == "localScale") b.property = AnimatedProperty::LocalScale;
    else return false;
    return true;
}

// Reads one entry of "curves" into `b`. On failure `b` may be half filled, which is harmless
// because ReadJson then drops the whole clip.
bool ReadBinding(const Json& j, AnimationBinding& b, std::string& error) {
    if (!j.is_object() || !j.contains("property") || !j["property"].is_string()) {
        error = "a curve needs \"property\" (as \"localEulerAngles.z\") and \"keys\"";
        return false;
    }
    if (!ReadMember(j, "path", b.path)) {
        error = "a curve's \"path\" is a string (the child object's path)";
        return false;
    }
    std::string property = j["property"].get<std::string>();
    if (!ReadProperty(property, b)) {
        error = Concat("unknown property \"", property, "\" (localPosition, localEulerAngles or localScale, then .x, .y or .z)");
        return false;
    }
    const ClassInfo* curveInfo = Reflection::Find(typeid(AnimationCurve));
    // The curve reader gets the whole entry, so "keys" and the wrap modes stand beside "path" and
    // "property" rather than in an object of their own.
    if (!curveInfo || !curveInfo->readJson(&b.curve, &j, error)) {
        // The reader's message is kept at the end, with the path and property put in front so the
        // faulty curve can be found in the file.
        error = Concat("curve \"", b.path, "\" ", property, ": ", error);
        return false;
    }
    return true;
}

bool ReadEvent(const Json& j, AnimationEvent& e, std::string& error) {
    if (!j.is_object() || !j.contains("function") || !j["function"].is_string() ||
        !j.contains("time") || !j["time"].is_number()) {
        error = "an event needs \"time\" (seconds) and \"function\" (a method name)";
        return false;
    }
    e.time = j["time"].get<float>();
    e.functionName = j["function"].get<std::string>();
    MethodArg& a = e.parameter;
    // The argument is optional. The first key in the order int, float, string, bool whose value
    // has the right type wins, and a value of another type is passed over without an error. The
    // range test comes before the narrowing to int.
    if (j.contains("int") && j["int"].is_number_integer() && j["int"].get<std::int64_t>() >= INT_MIN &&
        j["int"].get<std::int64_t>() <= INT_MAX) {
        a.kind = MethodArg::Kind::Int;
        a.i = j["int"].get<int>();
    } else if (j.contains("float") && j["float"].is_number()) {
        a.kind = MethodArg::Kind::Float;
        a.f = j["float"].get<float>();
    } else if (j.contains("string") && j["string"].is_string()) {
        a.kind = MethodArg::Kind::String;
        a.s = j["string"].get<std::string>();
    } else if (j.contains("bool") && j["bool"].is_boolean()) {
        a.kind = MethodArg::Kind::Bool;
        a.b = j["bool"].get<bool>();
    }
    return true;
}

}  // namespace

// Builds the clip in a local and moves it to `out` as the last step, so a failed read leaves the
// caller's clip as it was.
bool AnimationClip::ReadJson(const void* json, AnimationClip& out, std::string& error) {
    const Json& j = *static_cast<const Json*>(json);
    if (!j.is_object()) {
        error = "a clip is an object with \"curves\" and \"events\"";
        return false;
    }
    AnimationClip clip;
    if (!ReadMember(j, "name", clip.name)) {
        error = "a clip's \"name\" is a string";
        return false;
    }
    // Starts at 0, so a default length is never negative, and a clip without curves or events has
    // length 0.
    float last = 0;
    if (j.contains("curves")) {
        if (!j["curves"].is_array()) {
            error = "\"curves\" is a list";
            return false;
        }
        for (const Json& c : j["curves"]) {
            AnimationBinding b;
            if (!ReadBinding(c, b, error)) return false;
            // length() is the number of keys here, not a duration. Keys are sorted by time, so the
            // last one is the latest; it must be read before the binding is moved away.
            if (b.curve.length() > 0) last = std::max(last, b.curve.keys().back().time);
            clip.curves.push_back(std::move(b));
        }
    }
    if (j.contains("events")) {
        if (!j["events"].is_array()) {
            error = "\"events\" is a list";
            return false;
        }
        for (const Json& ev : j["events"]) {
            AnimationEvent e;
            if (!ReadEvent(ev, e, error)) return false;
            last = std::max(last, e.time);
            clip.events.push_back(std::move(e));
        }
        // Keeps the time order that the events list promises. The sort is stable, so events at the
        // same time stay in the order of the file.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    // With keys ending at 1 and an event at 1.3, the length is 1.3. A "length" in the JSON
    // replaces this even when it is shorter.
    clip.length_ = last;
    if (j.contains("length")) {
        if (!j["length"].is_number() || j["length"].get<float>() < 0) {
            error = "\"length\" is a number of seconds, not below 0";
            return false;
        }
        clip.length_ = j["length"].get<float>();
    }
    out = std::move(clip);
    return true;
}

// Returns null when the file gives no JSON or the clip is malformed. A clip left without a name
// takes the file's path as its name.
std::shared_ptr<AnimationClip> AnimationClip::LoadFile(const std::string& file) {
    auto j = LoadJsonFile(file, "AnimationClip");
    if (!j) return nullptr;
    auto clip = std::make_shared<AnimationClip>();
    std::string error;
    if (!ReadJson(&*j, *clip, error)) {
        Debug::LogError(Concat(file, ": ", error));
        return nullptr;
    }
    if (clip->name.empty()) clip->name = file;
    return clip;
}

namespace {
// The initializer runs for its side effect during static initialization; the bool exists only to
// give it a place. The shared pointer to void still deletes the clip with its proper type.
const bool registered = [] {
    Resources::RegisterLoader(typeid(AnimationClip), {".anim.json", ".json"},
                              [](const std::string& file, const std::string&) -> std::shared_ptr<void> {
                                  return AnimationClip::LoadFile(file);
                              });
    return true;
}();
}  // namespace

}  // namespace sk
