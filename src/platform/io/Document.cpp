/*
 * Turns JSON documents into game objects in two passes, so that a reference may name an object
 * that appears later in the text. The first pass walks the tree, creates or clones objects, sets
 * their own properties and queues each component with a pointer to its JSON; the second fills the
 * queued components and looks references up by object path. An error is logged and turns the
 * result false, but the rest of the document is still built where possible. Roots are activated
 * only after both passes. Templates being loaded are tracked on a shared stack, which stops one
 * that includes itself.
 */
#include "platform/io/Document.h"

#include <algorithm>
#include <map>

#include "platform/core/Behaviour.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Text.h"
#include "platform/core/World.h"
#include "platform/io/JsonParse.h"
#include "platform/io/Resources.h"
#include "platform/io/ValueJson.h"

namespace sk {
namespace {

// Deeper than any hierarchy we build; past it a document is refused before the stack runs out.
constexpr int MAX_DEPTH = 256;

// The templates being built right now, outermost first: an include of one of them is a cycle.
std::vector<std::string>& TemplatesInProgress() {
    // One stack for the whole process: LoadTemplate pushes before it builds and pops afterwards,
    // so a nested load sees all the templates around it.
    static std::vector<std::string> stack;
    return stack;
}

// A component whose fields wait for the second pass. `json` points into the document given to
// Build, which must stay alive and unchanged until that pass is over.
struct PendingComponent {
    Component* component;
    const Json* json;
    std::string objectPath;
};

// Builds one document: objects first, then field values (references can point anywhere in it).
class Builder {
public:
    Builder(std::string label, Scene* scene) : label_(std::move(label)), scene_(scene) {}

    // False means at least one error was reported; `roots` still receives what could be built. An
    // empty "objects" array gives no roots and true.
    bool Build(const Json& doc, std::vector<GameObject*>& roots) {
        // Pointers, not a copy: copying a deeply nested document recurses as deep as it goes.
        std::vector<const Json*> list;
        // Without an "objects" member the document is itself the one root: {"name": "A"} builds a
        // single object A.
        if (doc.is_object() && doc.contains("objects")) {
            if (!doc["objects"].is_array()) {
                Error("", "", "\"objects\" must be an array");
                return false;
            }
            for (const Json& o : doc["objects"]) list.push_back(&o);
        } else if (doc.is_object()) {
            list.push_back(&doc);
        } else {
            Error("", "", "a document must be an object");
            return false;
        }
        for (const Json* o : list) {
            GameObject* g = BuildObject(*o, nullptr, "", 0);
            if (g) roots.push_back(g);
        }
        // Must follow the loop above: by now paths_ knows every object, so a field in the first
        // root can refer into the last one.
        for (auto& p : pending_) ApplyFields(p);
        return ok_;
    }

private:
    // Leaves out empty parts: label "Scenes/Main.json", path "Hud/Score" and field "tag" give
    // "Scenes/Main.json: Hud/Score: tag: expected a string". Clearing ok_ here is what makes Build
    // return false.
    void Error(const std::string& objectPath, const std::string& field, const std::string& message) {
        std::string line = label_;
        if (!objectPath.empty()) line += ": " + objectPath;
        if (!field.empty()) line += ": " + field;
        Debug::LogError(line + ": " + message);
        ok_ = false;
    }

    // Null means this entry and everything below it was skipped; its siblings are still built.
    // Other errors, such as a bad tag, keep the object and leave just that property alone.
    GameObject* BuildObject(const Json& o, Transform* parent, const std::string& parentPath, int depth) {
        if (!o.is_object()) {
            Error(parentPath, "", "an object entry must be a JSON object");
            return nullptr;
        }
        // Roots have depth 0, so 256 levels (0 to 255) are built and an object on the next one is
        // refused.
        if (depth >= MAX_DEPTH) {
            Error(parentPath, "children", Concat("nested deeper than ", MAX_DEPTH, " objects"));
            return nullptr;
        }
        std::string name = "GameObject";
        if (o.contains("name")) {
            if (o["name"].is_string()) name = o["name"].get<std::string>();
            else Error(parentPath, "name", "expected a string");
        }
        // The key under which references find the object: "Score" below "Hud" becomes "Hud/Score".
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;

        GameObject* g = nullptr;
        if (o.contains("prefab")) {
            // An included template: a copy of it, then this entry's overrides.
            const Json& p = o["prefab"];
            GameObject* original = p.is_string() ? Resources::LoadPrefab(p.get<std::string>()) : nullptr;
            if (!original) {
                Error(path, "prefab", Concat("cannot load template \"", p.is_string() ? p.get<std::string>() : "", "\""));
                return nullptr;
            }
            g = CopyTemplate(original, parent);
            // Without a name of its own the copy keeps the one it came with, so the path is made
            // again from that instead of the "GameObject" default. Renaming has to come before
            // RecordPaths, whose keys for the whole subtree start with this path.
            if (o.contains("name")) g->SetName(name);
            else path = parentPath.empty() ? g->name() : parentPath + "/" + g->name();
            RecordPaths(g, path);
        } else {
            g = World::NewObject(name, parent, parent ? nullptr : scene_);
            paths_[path] = g;
        }

        if (o.contains("tag")) {
            if (o["tag"].is_string()) g->SetTag(o["tag"].get<std::string>());
            else Error(path, "tag", "expected a string");
        }
        if (o.contains("layer")) {
            if (o["layer"].is_number_integer() && o["layer"].get<int>() >= 0 && o["layer"].get<int>() < 32)
                g->SetLayer(o["layer"].get<int>());
            else Error(path, "layer", "expected an integer from 0 to 31");
        }
        if (o.contains("active")) {
            if (o["active"].is_boolean()) g->SetActive(o["active"].get<bool>());
            else Error(path, "active", "expected a boolean");
        }
        ReadPose(o, g, path);

        if (o.contains("components")) {
            const Json& comps = o["components"];
            if (!comps.is_array()) Error(path, "components", "expected an array");
            else {
                // Only what a template copy brought along is overridden; an object's own entries
                // may list a type more than once (several audio sources).
                size_t inherited = g->components().size();
                for (const Json& c : comps) AddComponent(c, g, path, inherited);
            }
        }
        // Entries here always make new objects. Below a template copy they join the children it
        // brought along, and do not override a child of the same name.
        if (o.contains("children")) {
            const Json& kids = o["children"];
            if (!kids.is_array()) Error(path, "children", "expected an array");
            else
                for (const Json& k : kids) BuildObject(k, g->transform(), path, depth + 1);
        }
        return g;
    }

    // Only a root is given the scene; a child is placed through its parent.
    GameObject* CopyTemplate(GameObject* original, Transform* parent) {
        return World::Clone(original, parent, parent ? nullptr : scene_);
    }

    // Registers the copy with all its descendants, so that fields in this document can refer to
    // objects inside the included template.
    void RecordPaths(GameObject* g, const std::string& path) {
        // A second object with the same path replaces the first, so a reference finds the one
        // recorded last.
        paths_[path] = g;
        for (Transform* c : g->transform()->children()) RecordPaths(c->gameObject(), path + "/" + c->gameObject()->name());
    }

    // Each part starts from the current local value and is set only when reading succeeds. A
    // missing or malformed part therefore keeps what the object, or the template it was copied
    // from, already had.
    void ReadPose(const Json& o, GameObject* g, const std::string& path) {
        ValueReader reader;
        reader.report = [&](const std::string& field, const std::string& msg) { Error(path, field, msg); };
        Transform* t = g->transform();
        if (o.contains("position")) {
            Vector3 p = t->localPosition();
            if (reader.Read(o["position"], *DescOf<Vector3>(), &p, "position")) t->SetLocalPosition(p);
        }
        if (o.contains("rotation")) {
            Quaternion q = t->localRotation();
            if (reader.Read(o["rotation"], *DescOf<Quaternion>(), &q, "rotation")) t->SetLocalRotation(q);
        }
        if (o.contains("scale")) {
            Vector3 s = t->localScale();
            // A single number scales all axes alike: 2 gives (2, 2, 2).
            if (o["scale"].is_number()) s = Vector3::one * o["scale"].get<float>();
            else if (!reader.Read(o["scale"], *DescOf<Vector3>(), &s, "scale")) return;
            t->SetLocalScale(s);
        }
    }

    void AddComponent(const Json& c, GameObject* g, const std::string& path, size_t inherited) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            Error(path, "components", "each component needs a \"type\" name");
            return;
        }
        std::string type = c["type"].get<std::string>();
        const ClassInfo* info = Reflection::FindByName(type);
        // Reflection also knows plain records, so being registered is not enough to be attached to
        // an object.
        if (!info || !info->isComponent) {
            Error(path, type, "unknown component type");
            return;
        }
        // An included template's component of the same type is overridden rather than doubled.
        Component* comp = nullptr;
        // The bound is the count from before this entry's own components were added. With 3
        // inherited, a component added by this list sits at index 3 or later and is never matched.
        // If the copy holds several of the type, the last one is overridden.
        for (size_t i = 0; i < inherited && i < g->components().size(); ++i)
            if (Reflection::Of(g->components()[i].get()) == info) comp = g->components()[i].get();
        if (!comp) {
            if (!info->create) {
                Error(path, type, "abstract component type");
                return;
            }
            comp = g->AddComponentOfType(std::unique_ptr<Component>(info->create()));
        }
        // Overridden and new components alike are filled later, in the order they were listed.
        pending_.push_back({comp, &c, path});
    }

    // Sets the members present in the JSON; fields that are not mentioned keep the value they have
    // from construction or from the template copy.
    void ApplyFields(const PendingComponent& p) {
        const ClassInfo* info = Reflection::Of(p.component);
        std::string typeName = info->name;
        ValueReader reader;
        reader.unknownMembersAreErrors = true;
        reader.report = [&](const std::string& field, const std::string& msg) {
            Error(p.objectPath, typeName + "." + field, msg);
        };
        // Logs the same kind of line as Error but leaves ok_ alone, so a degraded value does not
        // make the load fail.
        reader.degrade = [&](const std::string& field, const std::string& msg) {
            Debug::LogError(Concat(label_, ": ", p.objectPath, ": ", typeName, ".", field, ": ", msg));
        };
        // References are looked up in this builder's own paths, so a path reaches objects of this
        // document and of the templates it includes, not others in the scene.
        reader.resolveRef = [&](const Json& v, const TypeDesc& type, std::string& err) {
            return Resolve(v, type, err);
        };
        for (auto it = p.json->begin(); it != p.json->end(); ++it) {
            const std::string& key = it.key();
            if (key == "type") continue;
            // Behaviours are switched through SetEnabled; other components (colliders) may
            // reflect an "enabled" field of their own.
            if (auto* b = dynamic_cast<Behaviour*>(p.component); b && key == "enabled") {
                if (it->is_boolean()) b->SetEnabled(it->get<bool>());
                else Error(p.objectPath, typeName + ".enabled", "expected a boolean on a behaviour");
                continue;
            }
            // Field lookup and access work on the address this conversion returns, not on the
            // Component pointer itself.
            void* self = info->fromComponent(p.component);
            const FieldInfo* f = info->FindField(key, self);
            if (!f) {
                Error(p.objectPath, typeName + "." + key, "unknown field");
                continue;
            }
            reader.Read(it.value(), *f->type, f->access(self), key);
        }
    }

    // Finds the target of a reference, or returns null with the reason in `err`. A plain string is
    // an object path; the object form can add a component name, as in {"path": "Hud/Score",
    // "component": "Label"}, or name an asset, which wins over a path when both are given.
    Object* Resolve(const Json& v, const TypeDesc& type, std::string& err) {
        std::string objectPath, componentName, asset;
        if (v.is_string()) {
            objectPath = v.get<std::string>();
        } else if (v.is_object()) {
            if (v.contains("asset") && v["asset"].is_string()) asset = v["asset"].get<std::string>();
            if (v.contains("path") && v["path"].is_string()) objectPath = v["path"].get<std::string>();
            if (v.contains("component") && v["component"].is_string()) componentName = v["component"].get<std::string>();
        } else {
            err = "a reference is an object path, {\"path\": .., \"component\": ..} or {\"asset\": ..}";
            return nullptr;
        }
        GameObject* g = nullptr;
        if (!asset.empty()) {
            // An asset reference yields the template object itself, not a copy of it.
            g = Resources::LoadPrefab(asset);
            if (!g) {
                err = Concat("cannot load template \"", asset, "\"");
                return nullptr;
            }
        } else {
            // The path is matched whole from the root, so "Score" does not find "Hud/Score". A Ref
            // that has become empty counts as not found.
            auto it = paths_.find(objectPath);
            if (it == paths_.end() || !it->second) {
                err = Concat("no object \"", objectPath, "\" in this document");
                return nullptr;
            }
            g = it->second.get();
        }
        // A component name is ignored when the field wants a game object.
        if (type.targetIsGameObject) return g;
        if (!componentName.empty()) {
            // An unregistered name leaves `want` null; nothing matches then, and the lookup ends
            // in the "has no" error below.
            const ClassInfo* want = Reflection::FindByName(componentName);
            for (auto& c : g->components()) {
                const ClassInfo* ci = Reflection::Of(c.get());
                // The component may be of the named type or derived from it, but the field must
                // accept it as well.
                if (ci && want && ci->IsA(want) && type.accepts(c.get())) return c.get();
            }
            err = Concat("\"", objectPath.empty() ? asset : objectPath, "\" has no ", componentName);
            return nullptr;
        }
        // With no component named, the first one in the object's list that fits the field is
        // taken. Name a component when several would fit.
        for (auto& c : g->components())
            if (type.accepts(c.get())) return c.get();
        err = Concat("\"", objectPath.empty() ? asset : objectPath, "\" has no component of the field's type");
        return nullptr;
    }

    std::string label_;
    Scene* scene_;
    bool ok_ = true;
    std::map<std::string, Ref<GameObject>> paths_;
    std::vector<PendingComponent> pending_;
};

// `label` is const, which selects the ParseJson overload that logs the error itself; callers just
// return false. The result is moved because copying a deep document recurses.
bool Parse(const std::string& text, const std::string& label, Json& out) {
    std::optional<Json> parsed = ParseJson<Json>(text, label);
    if (!parsed) return false;
    out = std::move(*parsed);
    return true;
}

}  // namespace

// `doc` has to outlive the builder's work, since queued components point into it. After a parse
// failure nothing is built and `rootsOut` is untouched; after other errors the roots that were
// built are still activated and handed out.
bool Document::LoadText(const std::string& text, const std::string& label, Scene* scene,
                        std::vector<GameObject*>* rootsOut) {
    Json doc;
    if (!Parse(text, label, doc)) return false;
    std::vector<GameObject*> roots;
    // No hook runs before every field of the document is set.
    Builder builder(label, scene);
    bool ok = builder.Build(doc, roots);
    for (GameObject* g : roots) World::Activate(g);
    if (rootsOut) *rootsOut = roots;
    return ok;
}

// The name "Main" is looked up as "Scenes/Main" with the extension .json, and errors inside it are
// labelled "Scenes/Main.json".
bool Document::LoadScene(const std::string& name, Scene* scene) {
    std::string path = "Scenes/" + name;
    auto file = Resources::ResolveFile(path, {".json"});
    if (!file) {
        Debug::LogError(Concat("scene \"", name, "\" not found (", Resources::root(), "/", path, ".json)"));
        return false;
    }
    auto text = Resources::ReadFile(*file);
    if (!text) {
        Debug::LogError(Concat("scene \"", name, "\" cannot be read: ", *file));
        return false;
    }
    return LoadText(*text, path + ".json", scene);
}

// Null when the file is missing or unreadable, includes itself, or does not give exactly one root.
// Field errors inside the template are logged by LoadText but do not by themselves refuse it.
GameObject* Document::LoadTemplate(const std::string& path) {
    auto file = Resources::ResolveFile(path, {".json"});
    if (!file) {
        Debug::LogError(Concat("template \"", path, "\" not found"));
        return nullptr;
    }
    auto text = Resources::ReadFile(*file);
    if (!text) return nullptr;
    std::vector<std::string>& building = TemplatesInProgress();
    // The chain starts at the first occurrence of the path. When A includes B and B includes A,
    // the stack is [A, B] and the message reads "A -> B -> A".
    if (auto cycle = std::find(building.begin(), building.end(), path); cycle != building.end()) {
        std::vector<std::string> chain(cycle, building.end());
        chain.push_back(path);
        Debug::LogError(Concat(path, ".json: includes itself (", Join(chain, " -> "), ")"));
        return nullptr;
    }
    std::vector<GameObject*> roots;
    // The push and pop must enclose LoadText, since includes are loaded while it runs. An entry
    // left behind would make a later load of the same path look like a cycle.
    building.push_back(path);
    LoadText(*text, path + ".json", World::TemplateScene(), &roots);
    building.pop_back();
    if (roots.size() != 1) {
        Debug::LogError(Concat(path, ".json: a template must have exactly one root object"));
        // With several roots none is returned, so they are destroyed here instead of staying in
        // the template scene.
        for (GameObject* g : roots) Destroy(g);
        return nullptr;
    }
    return roots.front();
}

}  // namespace sk
