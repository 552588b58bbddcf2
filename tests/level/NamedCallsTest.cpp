// Every method the game or its documents still call by name is one a registered type has: a
// rename that forgets a name fails here instead of silently doing nothing at play time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Reflect.h"

namespace sk {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Documents and sources are read from the source tree, and the paths in fault messages are given
// relative to it.
const fs::path kSource = SKITTER_SOURCE_DIR;

// A file that cannot be opened reads as an empty string. The JSON parser then gives a discarded
// value, which is no object, so callers find nothing in it.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A method or a routine of the type or one of its bases.
bool HasNamed(const ClassInfo* type, const std::string& name) {
    // A null type ends the loop at once and so counts as lacking the name. Walking up through
    // base() lets a name registered on a base class pass for the derived one.
    for (const ClassInfo* c = type; c; c = c->base()) {
        for (const auto& m : c->methods)
            if (m.name == name) return true;
        for (const auto& r : c->routines)
            if (r.name == name) return true;
    }
    return false;
}

// One type with the name is enough. An empty list gives false, so a call on an object without
// components is a fault.
bool AnyHasNamed(const std::vector<std::string>& types, const std::string& name) {
    for (const std::string& t : types)
        if (HasNamed(Reflection::FindByName(t), name)) return true;
    return false;
}

// The object tree of one document: each object's path and the types of its components.
struct DocObject {
    std::vector<std::string> types;
    // Points into the parsed document, which must outlive the map holding this entry.
    const json* node;
};

// Paths join names with slashes and have no leading one: child "View_0" of root "Region_1" is
// stored as "Region_1/View_0". Bound calls look their target up by this exact text.
void Collect(const json& object, const std::string& parent, std::map<std::string, DocObject>& out) {
    if (!object.is_object()) return;
    std::string path = parent.empty() ? object.value("name", "") : parent + "/" + object.value("name", "");
    DocObject& entry = out[path];
    entry.node = &object;
    if (object.contains("components"))
        for (const json& c : object["components"])
            if (c.is_object() && c.contains("type")) entry.types.push_back(c["type"].get<std::string>());
    if (object.contains("children"))
        for (const json& child : object["children"]) Collect(child, path, out);
}

// The bound calls ({"target", "component", "method"}) anywhere under a component.
void FindBoundCalls(const json& value, std::vector<const json*>& out) {
    // Only a string "method" marks a call. The pointers collected refer into the value passed in,
    // so that must stay alive while they are used.
    if (value.is_object()) {
        if (value.contains("method") && value["method"].is_string()) out.push_back(&value);
        // The search goes on inside an object that matched, so calls nested in its other fields
        // are found too.
        for (const auto& [key, v] : value.items()) FindBoundCalls(v, out);
    } else if (value.is_array()) {
        for (const json& v : value) FindBoundCalls(v, out);
    }
}

// Takes the controller as parsed, whatever its shape: one that is no object or has no clips yields
// no names, and events without a "function" are passed over.
std::vector<std::string> EventNames(const json& controller) {
    std::vector<std::string> names;
    if (!controller.is_object() || !controller.contains("clips")) return names;
    for (const auto& [clip, body] : controller["clips"].items())
        if (body.is_object() && body.contains("events"))
            for (const json& e : body["events"])
                if (e.is_object() && e.contains("function")) names.push_back(e["function"].get<std::string>());
    return names;
}

// Faults are gathered over all documents and reported at the end, so one run lists every broken
// name.
TEST(NamedCalls, EveryNameADocumentCallsResolves) {
    std::vector<std::string> faults;
    int calls = 0, events = 0;
    for (const auto& file : fs::recursive_directory_iterator(kSource / "assets")) {
        if (file.path().extension() != ".json") continue;
        // With exceptions turned off, malformed text becomes a discarded value and the next line
        // skips it.
        json doc = json::parse(ReadText(file.path()), nullptr, false);
        if (!doc.is_object()) continue;
        std::map<std::string, DocObject> objects;
        // A document either lists its roots under "objects" or is itself the root of one tree.
        // Other JSON leaves the map empty, and the loops below do nothing.
        if (doc.contains("objects") && doc["objects"].is_array()) {
            for (const json& root : doc["objects"]) Collect(root, "", objects);
        } else if (doc.contains("components") || doc.contains("children")) {
            Collect(doc, "", objects);
        }
        const std::string where = fs::relative(file.path(), kSource).string();
        // Checking starts only once the whole document is collected, because a call may target an
        // object that comes later in it.
        for (const auto& [path, object] : objects) {
            // value() returns a copy that lives as long as this loop. The pointers in bound refer
            // into that copy, not into doc.
            for (const json& component : (*object.node).value("components", json::array())) {
                std::vector<const json*> bound;
                FindBoundCalls(component, bound);
                for (const json* call : bound) {
                    ++calls;
                    const std::string method = (*call)["method"].get<std::string>();
                    const std::string type = call->value("component", "");
                    // A target is written either as a path or as an object with a "path". Anything
                    // else, or no target, gives an empty path.
                    const json& target = call->contains("target") ? (*call)["target"] : json();
                    const std::string targetPath = target.is_string() ? target.get<std::string>()
                                                   : target.is_object() ? target.value("path", "") : "";
                    const std::string what = where + " " + path + ": " + type + "." + method + " on " + targetPath;
                    // The check depends on the component named: GameObject accepts SetActive
                    // alone, another type must have the method itself or from a base, and with no
                    // type given any component of the target may have it.
                    auto found = objects.find(targetPath);
                    if (found == objects.end()) {
                        faults.push_back(what + ": no such object in the document");
                    } else if (type == "GameObject") {
                        if (method != "SetActive") faults.push_back(what);
                    } else if (!type.empty() ? !HasNamed(Reflection::FindByName(type), method)
                                             : !AnyHasNamed(found->second.types, method)) {
                        faults.push_back(what);
                    }
                }
                // An animator's events go to the components of its own object.
                if (component.value("type", "") == "Animator" && component.contains("controller")) {
                    // A controller is either written inline or named: "Anim/Crawl" is read from
                    // assets/Anim/Crawl.controller.json.
                    const json& c = component["controller"];
                    json controller = c.is_string()
                                          ? json::parse(ReadText(kSource / "assets" / (c.get<std::string>() + ".controller.json")),
                                                        nullptr, false)
                                          : c;
                    for (const std::string& name : EventNames(controller)) {
                        ++events;
                        if (!AnyHasNamed(object.types, name))
                            faults.push_back(where + " " + path + ": animation event " + name + " has no receiver");
                    }
                }
            }
        }
    }
    // Without these floors the test would pass with nothing checked if the documents' layout
    // changed and the searches came back empty.
    EXPECT_GT(calls, 20) << "the documents' buttons were not found";
    EXPECT_GT(events, 2) << "the hand's animation events were not found";
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

// Names in the game's code: Invoke("Death", ...), StartCoroutine("IntoCD") and the like, each
// resolved on the class whose member function holds it.
TEST(NamedCalls, EveryNameTheGameCallsResolves) {
    // The character before the name may not be a dot, ">" or a word character, so calls made on
    // another object are left out, as their class is not the owner. Group 3 is the quoted name.
    const std::regex call(R"((^|[^.>\w])(Invoke|InvokeRepeating|CancelInvoke|IsInvoking|StartCoroutine|StopCoroutine|CallMethod)\("(\w+)\")");
    // Group 1 is the class right before the function name: "void A::B(" gives A, and a return type
    // such as std::string is passed over because no bracket follows it.
    const std::regex member(R"(^[\w:<>&*\s]*?\b(\w+)::~?\w+\()");
    std::vector<std::string> faults;
    int names = 0;
    for (const char* room : {"ads", "app", "camera", "creatures", "data", "hunt", "level", "player", "ui"}) {
        // The directory iterator throws on a missing folder.
        if (!fs::exists(kSource / "src" / room)) continue;
        for (const auto& file : fs::recursive_directory_iterator(kSource / "src" / room)) {
            if (file.path().extension() != ".cpp") continue;
            std::istringstream lines(ReadText(file.path()));
            std::string line, owner;
            for (int number = 1; std::getline(lines, line); ++number) {
                std::smatch m;
                // Only unindented lines can change the owner, so a qualified call inside a body
                // does not. This runs before the search for calls, so a body on the same line as
                // its signature gets the right class.
                if (!line.empty() && line[0] != ' ' && std::regex_search(line, m, member)) owner = m[1];
                // Iterates because one line can hold several calls.
                for (auto it = std::sregex_iterator(line.begin(), line.end(), call); it != std::sregex_iterator(); ++it) {
                    ++names;
                    const std::string name = (*it)[3];
                    if (!HasNamed(Reflection::FindByName(owner), name))
                        faults.push_back(fs::relative(file.path(), kSource).string() + ":" + std::to_string(number) +
                                         ": \"" + name + "\" is no method of " + owner);
                }
            }
        }
    }
    EXPECT_GT(names, 0) << "no call by name found: the pattern no longer matches the code";
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

}  // namespace
}  // namespace sk
