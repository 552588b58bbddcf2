/*
 * Reads a JSON room, checks its whole shape, and only then creates the boxes, camera, sun and
 * ambient light, so a bad file leaves the current scene as it was. The checks in BadField are what
 * let the building code read fields and index the palette without testing again: a new field needs
 * its check there first. ParseRun stands apart from the building; it turns the page's parameters
 * into a Run and stops at the first bad one.
 */
#include "app/RenderRoom.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Text.h"
#include "platform/io/JsonParse.h"
#include "platform/io/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace sk {
namespace {

using Json = nlohmann::json;

// An array of at least n numbers: the room's only shape of value.
bool Numbers(const Json& v, size_t n) {
    // Longer arrays pass too, and their extra numbers are left unread.
    if (!v.is_array() || v.size() < n) return false;
    for (const Json& x : v)
        if (!x.is_number()) return false;
    return true;
}

float At(const Json& v, size_t i) { return v[i].get<float>(); }

Color ColorOf(const Json& c) { return Color(At(c, 0), At(c, 1), At(c, 2)); }

// The first field that is missing or of the wrong shape, or empty when the room is whole.
std::string BadField(const Json& room) {
    if (!room.is_object()) return "the document";
    // The const operator[] of nlohmann::json must not be asked for a missing key, so contains()
    // comes before each lookup and the || stops there.
    for (const char* name : {"sun_dir", "ambient"})
        if (!room.contains(name) || !Numbers(room[name], 3)) return name;
    if (!room.contains("sun_energy") || !room["sun_energy"].is_number()) return "sun_energy";
    if (!room.contains("palette") || !room["palette"].is_array()) return "palette";
    for (const Json& c : room["palette"])
        if (!Numbers(c, 3)) return "palette";
    if (!room.contains("boxes") || !room["boxes"].is_array()) return "boxes";
    size_t colours = room["palette"].size();
    // The seventh number is the box's index into the palette. With 3 colours, 0, 1 and 2 pass,
    // while 3, -1 and 1.0 do not; with an empty palette only an empty list of boxes passes.
    for (const Json& b : room["boxes"])
        if (!Numbers(b, 7) || !b[6].is_number_unsigned() || b[6].get<size_t>() >= colours) return "boxes";
    return "";
}

// A switch of the page: "0" or "1", the default when absent.
bool Switch(const std::map<std::string, std::string>& page, const std::string& name, bool& out, std::string& error) {
    auto it = page.find(name);
    if (it == page.end()) return true;
    if (it->second != "0" && it->second != "1") {
        error = Concat("the URL parameter \"", name, "\" must be 0 or 1, not \"", it->second, "\"");
        return false;
    }
    out = it->second == "1";
    return true;
}

// A frame count of the page from `least` to 100,000, the default when absent.
bool Count(const std::map<std::string, std::string>& page, const std::string& name, int least, int& out,
           std::string& error) {
    constexpr int kMost = 100000;
    auto it = page.find(name);
    if (it == page.end()) return true;
    // ParseInt writes straight into out, so after a false the count may already hold the rejected
    // number; a caller must not use the Run then.
    if (!ParseInt(it->second, out) || out < least || out > kMost) {
        error = Concat("the URL parameter \"", name, "\" must be a frame count from ", least, " to ", kMost,
                       ", not \"", it->second, "\"");
        return false;
    }
    return true;
}

}  // namespace

bool RenderRoom::ParseRun(const std::map<std::string, std::string>& page, Run& out, std::string& error) {
    // Reset first, so that an absent parameter means Run's default whatever out held before. A run
    // needs at least one timed frame, but the warm-up may be 0.
    out = Run{};
    return Switch(page, "shadows", out.shadows, error) && Switch(page, "stats", out.stats, error) &&
           Count(page, "frames", 1, out.frames, error) && Count(page, "warm", 0, out.warm, error);
}

bool RenderRoom::Build(const std::string& path, std::string& error) {
    std::string parseError;
    // A file that cannot be read is parsed as empty text. Text that does not parse is reported as
    // "the document", without the parser's own message.
    std::optional<Json> parsed = ParseJson<Json>(Resources::ReadFile(path).value_or(""), parseError);
    std::string bad = parsed ? BadField(*parsed) : "the document";
    if (!bad.empty()) {
        error = Concat(path, ": not a render room (", bad, ")");
        return false;
    }
    const Json& room = *parsed;
    std::vector<std::shared_ptr<Material>> palette;
    // One material for each colour, shared by all the boxes with that index, so changing it on one
    // box would change the others too.
    for (const Json& c : room["palette"]) {
        auto m = std::make_shared<Material>();
        m->color = ColorOf(c);
        palette.push_back(m);
    }
    // Each box: half size, centre, palette index.
    for (const Json& b : room["boxes"]) {
        GameObject* g = GameObject::Create("Box");
        g->transform()->SetPosition({At(b, 3), At(b, 4), At(b, 5)});
        // The file gives half sizes and the scale spans the whole box: half sizes 0.5, 1, 2 become
        // the scale 1, 2, 4.
        g->transform()->SetLocalScale({2 * At(b, 0), 2 * At(b, 1), 2 * At(b, 2)});
        auto* r = g->AddComponent<MeshRenderer>();
        r->mesh = Mesh::Primitive(PrimitiveType::Cube);
        r->materials = {palette[b[6].get<size_t>()]};
    }
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform()->SetPosition({0, 2.87f, -9});
    camObj->AddComponent<Camera>()->fieldOfView = 60;
    GameObject* sun = GameObject::Create("Sun");
    const Json& d = room["sun_dir"];
    sun->transform()->SetRotation(Quaternion::LookRotation({At(d, 0), At(d, 1), At(d, 2)}));
    auto* sunLight = sun->AddComponent<Light>();
    sunLight->shadows = LightShadows::Soft;
    sunLight->intensity = room["sun_energy"].get<float>();
    auto* ambient = GameObject::Create("Ambient")->AddComponent<Light>();
    ambient->type = LightType::Ambient;
    ambient->color = ColorOf(room["ambient"]);
    // The same colour for the ground keeps the ambient flat, with no change from above to below.
    ambient->groundColor = ambient->color;
    return true;
}

}  // namespace sk
