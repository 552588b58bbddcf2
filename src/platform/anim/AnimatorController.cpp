/*
 * Turns the JSON text of an animator controller into an AnimatorController and registers a
 * resource loader for it. Parse checks that the root is an object, then a reader fills in
 * parameters, clips, states and transitions, replacing names by list indices along the way. Names
 * can only be resolved once their targets are known, so the order of the reading steps matters.
 * Mistakes inside the object are logged and the faulty piece is dropped or keeps its default, so a
 * controller can come back incomplete. Null is returned when the text yields no JSON object.
 */
#include "platform/anim/AnimatorController.h"

#include <map>

#include "platform/core/Debug.h"
#include "platform/core/Text.h"
#include "platform/io/JsonParse.h"
#include "platform/io/Resources.h"
#include "platform/io/ValueJson.h"

namespace sk {
namespace {


// Reads one file, reporting each mistake on its own line and carrying on.
class ControllerReader {
public:
    // Keeps references to both arguments, which must outlive the reader. Parse uses it as a
    // temporary within one statement.
    ControllerReader(AnimatorController& out, const std::string& source) : c_(out), source_(source) {}

    void Read(const Json& root) {
        // Conditions look up parameters and states look up clips by name, so both lists must be
        // complete before the first state is read.
        ReadParameters(root);
        ReadClips(root);
        if (root.contains("states") && root["states"].is_array()) {
            const Json& states = root["states"];
            // First round: names only, so that a transition can lead to a state further down the
            // list.
            for (const Json& s : states) {
                AnimatorState state;
                if (!ReadMember(s, "name", state.name))
                    Error(Concat("states[", static_cast<int>(c_.states.size()), "]"), "\"name\" must be a string");
                // Added even when the name is bad. ReadState pairs entry i of the JSON with state
                // i, and skipping one would shift all those after it.
                c_.states.push_back(std::move(state));
            }
            for (size_t i = 0; i < states.size(); ++i) ReadState(states[i], i);
        } else {
            Error("the controller", "\"states\" must be a list of states");
        }
        // Read after the states because the destinations are state names. The true lets these
        // transitions carry "canTransitionToSelf".
        if (root.contains("anyStateTransitions")) {
            std::string where = "anyStateTransitions";
            ReadTransitions(root["anyStateTransitions"], where, c_.anyStateTransitions, true);
        }
        if (root.contains("defaultState")) {
            const Json& d = root["defaultState"];
            // Anything but a string counts as not found. The controller then keeps the index it
            // was created with.
            int index = d.is_string() ? c_.FindState(d.get<std::string>()) : -1;
            if (index < 0) Error("defaultState", Concat("no state named ", d.dump(), "; the first state is used"));
            else c_.defaultState = index;
        }
    }

private:
    void Error(const std::string& where, const std::string& message) {
        Debug::LogError(Concat(source_, ": ", where, ": ", message));
    }

    // A rejected entry takes up no index: positions count accepted parameters only. Conditions
    // store these positions, so nothing may be removed or reordered afterwards.
    void ReadParameters(const Json& root) {
        if (!root.contains("parameters")) return;
        if (!root["parameters"].is_array()) {
            Error("parameters", "must be a list");
            return;
        }
        for (const Json& p : root["parameters"]) {
            std::string name, type = "Bool";
            // The cleared type matches none of the names below, which leads a malformed entry to
            // the error branch.
            if (!p.is_object() || !ReadMember(p, "name", name) || !ReadMember(p, "type", type)) type.clear();
            AnimatorParameter param{name};
            if (type == "Bool") param.type = AnimatorParameterType::Bool;
            else if (type == "Trigger") param.type = AnimatorParameterType::Trigger;
            else if (type == "Float") param.type = AnimatorParameterType::Float;
            else if (type == "Int") param.type = AnimatorParameterType::Int;
            else {
                Error(Concat("parameter ", p.dump()), "needs a \"name\" and a \"type\" of Bool, Trigger, Float or Int");
                continue;
            }
            if (name.empty()) {
                Error(Concat("parameter ", p.dump()), "needs a \"name\"");
                continue;
            }
            if (p.contains("default")) {
                const Json& d = p["default"];
                // true and false become 1 and 0, the form in which Animator keeps bools and
                // triggers. A default of another kind is reported, but the parameter itself stays.
                if (d.is_boolean()) param.defaultValue = d.get<bool>() ? 1.0f : 0.0f;
                else if (d.is_number()) param.defaultValue = d.get<float>();
                else Error(Concat("parameter \"", name, "\""), "\"default\" must be a number or true/false");
            }
            // The first declaration wins; the later one is dropped together with its default.
            if (c_.FindParameter(name) >= 0) Error(Concat("parameter \"", name, "\""), "is declared twice");
            else c_.parameters.push_back(std::move(param));
        }
    }

    // These clips live in the reader's map, and states share ownership of the ones they name. A
    // clip that no state uses disappears with the reader.
    void ReadClips(const Json& root) {
        if (!root.contains("clips")) return;
        if (!root["clips"].is_object()) {
            Error("clips", "must be an object of named clips");
            return;
        }
        for (auto it = root["clips"].begin(); it != root["clips"].end(); ++it) {
            auto clip = std::make_shared<AnimationClip>();
            std::string error;
            // The value goes through a void pointer, so the compiler cannot check it: it must be
            // the JSON type that AnimationClip::ReadJson expects.
            if (!AnimationClip::ReadJson(&it.value(), *clip, error)) {
                Error(Concat("clip \"", it.key(), "\""), error);
                continue;
            }
            // A name written inside the clip takes precedence; states still refer to the clip by
            // its key.
            if (clip->name.empty()) clip->name = it.key();
            // A clip that failed to read never gets here, so a state naming it falls through to
            // the resources in ResolveClip.
            clips_[it.key()] = std::move(clip);
        }
    }

    // An object is an inline clip for this state alone. A string is looked up in "clips" first and
    // then in the resources, so a local clip hides a resource of the same name. Null means the
    // problem was logged; the state stays, without a clip.
    std::shared_ptr<AnimationClip> ResolveClip(const Json& j, const std::string& where) {
        if (j.is_object()) {
            auto clip = std::make_shared<AnimationClip>();
            std::string error;
            if (!AnimationClip::ReadJson(&j, *clip, error)) {
                Error(where, error);
                return nullptr;
            }
            return clip;
        }
        if (j.is_string()) {
            std::string ref = j.get<std::string>();
            auto named = clips_.find(ref);
            if (named != clips_.end()) return named->second;
            auto clip = Resources::Load<AnimationClip>(ref);
            if (!clip) Error(where, Concat("no clip named \"", ref, "\" in \"clips\" or in the resources"));
            return clip;
        }
        Error(where, "\"clip\" is a clip object, a name in \"clips\" or a clip path");
        return nullptr;
    }

    // Second round: fills in state `index`, whose name the first round stored. A bad "speed" or
    // "loop" is reported and leaves the default in place.
    void ReadState(const Json& s, size_t index) {
        AnimatorState& state = c_.states[index];
        std::string where = Concat("states[", static_cast<int>(index), "]");
        if (state.name.empty()) {
            Error(where, "a state needs a \"name\"");
            // Gives later messages something to show; an unnamed third state becomes "states[2]".
            state.name = where;
        }
        where = Concat("state \"", state.name, "\"");
        // FindState returns the first match, so with "Idle" at 0 and 3 the check fails for state
        // 3. Both stay in the list to keep the indices right, but the name leads to the first.
        if (c_.FindState(state.name) != static_cast<int>(index)) Error(where, "the name is used twice");
        if (s.contains("clip")) state.clip = ResolveClip(s["clip"], where);
        if (s.contains("speed")) {
            if (s["speed"].is_number()) state.speed = s["speed"].get<float>();
            else Error(where, "\"speed\" must be a number");
        }
        if (s.contains("loop")) {
            if (s["loop"].is_boolean()) state.loop = s["loop"].get<bool>();
            else Error(where, "\"loop\" must be true or false");
        }
        if (s.contains("transitions")) ReadTransitions(s["transitions"], where, state.transitions, false);
    }

    // Appends the valid transitions in file order, which is also the order in which Animator tries
    // them. A bad one is left out without affecting its neighbours.
    void ReadTransitions(const Json& list, const std::string& owner, std::vector<AnimatorTransition>& out, bool anyState) {
        if (!list.is_array()) {
            Error(owner, "\"transitions\" must be a list");
            return;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            std::string where = Concat(owner, ": transitions[", static_cast<int>(i), "]");
            AnimatorTransition t;
            if (ReadTransition(list[i], where, t, anyState)) out.push_back(std::move(t));
        }
    }

    // False means the transition has to be dropped, with the reason already logged; `t` may then
    // be partly filled.
    bool ReadTransition(const Json& j, const std::string& where, AnimatorTransition& t, bool anyState) {
        if (!j.is_object() || !j.contains("to") || !j["to"].is_string()) {
            Error(where, "a transition needs \"to\" (a state name)");
            return false;
        }
        std::string to = j["to"].get<std::string>();
        t.destination = c_.FindState(to);
        if (t.destination < 0) {
            Error(where, Concat("no state named \"", to, "\""));
            return false;
        }
        if (j.contains("exitTime")) {
            if (!j["exitTime"].is_number()) {
                Error(where, "\"exitTime\" must be a number (normalised time)");
                return false;
            }
            t.exitTime = j["exitTime"].get<float>();
            // Giving an exit time switches it on without a separate "hasExitTime".
            t.hasExitTime = true;
        }
        // Has the last word over the line above: {"exitTime": 0.9, "hasExitTime": false} ignores
        // the 0.9. A value that is not a boolean counts as false.
        if (j.contains("hasExitTime")) t.hasExitTime = j["hasExitTime"].is_boolean() && j["hasExitTime"].get<bool>();
        // For a state's own transitions the key is not read at all.
        if (anyState && !ReadMember(j, "canTransitionToSelf", t.canTransitionToSelf)) {
            Error(where, "\"canTransitionToSelf\" must be true or false");
            return false;
        }
        if (j.contains("conditions")) {
            if (!j["conditions"].is_array()) {
                Error(where, "\"conditions\" must be a list");
                return false;
            }
            for (const Json& c : j["conditions"]) {
                AnimatorCondition cond;
                // One bad condition discards the whole transition. Dropping just the condition
                // would leave a looser transition that fires when it should not.
                if (!ReadCondition(c, where, cond)) return false;
                t.conditions.push_back(cond);
            }
        }
        // Animator treats an empty condition list as fulfilled, so without an exit time such a
        // transition would be taken at the first chance.
        if (!t.hasExitTime && t.conditions.empty()) {
            Error(where, "a transition needs conditions or an exit time");
            return false;
        }
        return true;
    }

    bool ReadCondition(const Json& j, const std::string& where, AnimatorCondition& c) {
        std::string name;
        if (!ReadMember(j, "parameter", name)) {
            Error(where, Concat("condition ", j.dump(), ": \"parameter\" must be a parameter name"));
            return false;
        }
        // Stored as an index, which Animator uses directly on its parameter values without a range
        // check; that is why an unknown name must fail here.
        c.parameter = c_.FindParameter(name);
        if (c.parameter < 0) {
            Error(where, Concat("condition ", j.dump(), ": no parameter named \"", name, "\""));
            return false;
        }
        static const std::map<std::string, AnimatorConditionMode> modes = {
            {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
            {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
            {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
        std::string mode = "If";
        // A mode that is not a string is replaced by its JSON text: 3 becomes "3", is not found
        // below and so appears in the error message.
        if (!ReadMember(j, "mode", mode)) mode = j["mode"].dump();
        auto it = modes.find(mode);
        if (it == modes.end()) {
            Error(where, Concat("condition on \"", name, "\": unknown mode \"", mode,
                                "\" (If, IfNot, Greater, Less, Equals, NotEqual)"));
            return false;
        }
        c.mode = it->second;
        // Accepted with any mode, though If and IfNot compare with zero and never look at it.
        if (j.contains("threshold")) {
            if (!j["threshold"].is_number()) {
                Error(where, Concat("condition on \"", name, "\": \"threshold\" must be a number"));
                return false;
            }
            c.threshold = j["threshold"].get<float>();
        }
        return true;
    }

    AnimatorController& c_;
    const std::string& source_;
    std::map<std::string, std::shared_ptr<AnimationClip>> clips_;
};

}  // namespace

// Exact, case-sensitive match; the first of several equal names wins, and -1 means none.
int AnimatorController::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// The index is also the parameter's position in each Animator's values, in step with the order of
// `parameters`.
int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

// Mistakes below the root do not make it fail: a controller without a single state is still
// returned, with the messages in the log. `source` prefixes those messages and becomes the name.
std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view text, const std::string& source) {
    // Text that does not parse becomes a JSON null, which fails the object test below like any
    // other wrong root.
    Json root = ParseJson<Json>(text, source).value_or(Json());
    if (!root.is_object()) {
        Debug::LogError(Concat(source, ": an animator controller is a JSON object with \"states\""));
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->name = source;
    ControllerReader(*controller, source).Read(root);
    return controller;
}

namespace {
// The constant exists for its initialiser, which registers the loader during static
// initialisation, with no call needed elsewhere.
const bool registered = [] {
    Resources::RegisterLoader(typeid(AnimatorController), {".controller.json", ".json"},
                              [](const std::string& file, const std::string& path) -> std::shared_ptr<void> {
                                  auto text = Resources::ReadFile(file);
                                  if (!text) {
                                      Debug::LogError(Concat("AnimatorController: cannot read \"", file, "\""));
                                      return nullptr;
                                  }
                                  auto controller = AnimatorController::Parse(*text, file);
                                  // Replaces the file name set by Parse with the resource path.
                                  // Messages logged while reading have already used the file name.
                                  if (controller) controller->name = path;
                                  return controller;
                              });
    return true;
}();
}  // namespace

}  // namespace sk
