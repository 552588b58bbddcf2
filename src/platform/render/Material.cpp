/*
 * Gives materials access by property name and builds them from JSON. The record ties JSON keys to
 * fields, FromJsonValue fills a material through it, and LoadFile does the same for a file and
 * logs what went wrong. Loaders registered during static initialization lead Resources requests to
 * these two functions. Built-in property names go to the public fields, other names to private
 * maps that the record does not list.
 */
#include "platform/render/Material.h"

#include "platform/core/Debug.h"
#include "platform/core/Reflect.h"
#include "platform/core/Text.h"
#include "platform/io/Resources.h"
#include "platform/io/ValueJson.h"
#include "platform/render/Texture.h"

namespace sk {

// FromJsonValue reads with unknownMembersAreErrors set, so a new field needs a line here before
// documents can name it.
SK_RECORD(Material) {
    r.Field("name", &Material::name);
    r.Field("color", &Material::color);
    r.Field("mainTexture", &Material::mainTexture);
    r.Field("mainTextureScale", &Material::mainTextureScale);
    r.Field("mainTextureOffset", &Material::mainTextureOffset);
    r.Field("lit", &Material::lit);
    r.Field("transparent", &Material::transparent);
    r.Field("additive", &Material::additive);
    r.Field("emission", &Material::emission);
    r.Field("rim", &Material::rim);
    r.Field("smoothness", &Material::smoothness);
    r.Field("doubleSided", &Material::doubleSided);
    r.Field("renderQueue", &Material::renderQueue);
}

// A built-in name is never stored in colors_, so the field stays the single copy and GetColor also
// sees values written to it directly.
void Material::SetColor(const std::string& property, Color value) {
    if (property == "_Color") color = value;
    else if (property == "_EmissionColor") emission = value;
    else colors_[property] = value;
}

Color Material::GetColor(const std::string& property) const {
    if (property == "_Color") return color;
    if (property == "_EmissionColor") return emission;
    auto it = colors_.find(property);
    // A name that was never set reads as Color::clear. Looking up with find() adds no entry, which
    // HasProperty would otherwise count.
    return it == colors_.end() ? Color::clear : it->second;
}

void Material::SetFloat(const std::string& property, float value) {
    // Both names share one field: after SetFloat("_Glossiness", 0.5f), GetFloat("_Smoothness")
    // returns 0.5. The value is stored as given, without clamping.
    if (property == "_Glossiness" || property == "_Smoothness") smoothness = value;
    else floats_[property] = value;
}

float Material::GetFloat(const std::string& property) const {
    if (property == "_Glossiness" || property == "_Smoothness") return smoothness;
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

// A null texture set under another name still makes an entry, so HasProperty then answers true
// while GetTexture returns null.
void Material::SetTexture(const std::string& property, std::shared_ptr<Texture> texture) {
    if (property == "_MainTex") mainTexture = std::move(texture);
    else textures_[property] = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& property) const {
    if (property == "_MainTex") return mainTexture;
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

bool Material::HasProperty(const std::string& property) const {
    // Must name the same properties the setters and getters treat specially. These answer true
    // whatever the field holds, "_MainTex" even while mainTexture is null.
    static const char* builtin[] = {"_Color", "_EmissionColor", "_MainTex", "_Glossiness", "_Smoothness"};
    for (const char* b : builtin)
        if (property == b) return true;
    return colors_.count(property) || floats_.count(property) || textures_.count(property);
}

// `json` must point to a Json, as the cast is unchecked. Null comes back only for a non-object;
// bad fields still give a material, so callers have to look at `error` as well.
std::shared_ptr<Material> Material::FromJsonValue(const void* json, const std::string& label, std::string& error) {
    const Json& j = *static_cast<const Json*>(json);
    if (!j.is_object()) {
        error = "a material is a JSON object";
        return nullptr;
    }
    auto m = std::make_shared<Material>();
    ValueReader reader;
    reader.unknownMembersAreErrors = true;
    reader.resolveRef = [](const Json&, const TypeDesc&, std::string& err) -> Object* {
        err = "a material holds no object references";
        return nullptr;
    };
    reader.report = [&](const std::string& field, const std::string& message) {
        // Reports are joined into one line: label "a.json" and field "color" give "a.json: color:
        // ..." and a second report follows after "; ".
        error += Concat(error.empty() ? "" : "; ", label, label.empty() ? "" : ": ", field, field.empty() ? "" : ": ",
                        message);
    };
    reader.ReadRecord(j, *Reflection::Find(typeid(Material)), m.get(), "");
    return m;
}

std::shared_ptr<Material> Material::LoadFile(const std::string& file) {
    auto j = LoadJsonFile(file, "Material");
    if (!j) return nullptr;
    std::string error;
    // Field reports already carry the file name as their label, but the non-object message does
    // not, so the name is put in front only when m is null.
    auto m = FromJsonValue(&*j, file, error);
    // A bad field keeps its default: the material is still usable, and the line names the field.
    if (!error.empty()) Debug::LogError(m ? error : Concat(file, ": ", error));
    return m;
}

const std::shared_ptr<Material>& Material::defaultMaterial() {
    // Built once, on the first call. All callers share this instance, so a change to it shows on
    // every surface using it.
    static const std::shared_ptr<Material> m = [] {
        auto d = std::make_shared<Material>();
        d->name = "Default";
        return d;
    }();
    return m;
}

namespace {
const bool registered = [] {
    Resources::RegisterLoader(typeid(Material), {".json"},
                              [](const std::string& file, const std::string&) -> std::shared_ptr<void> {
                                  return Material::LoadFile(file);
                              });
    Resources::RegisterInlineLoader(typeid(Material), [](const void* json, std::string& error) -> std::shared_ptr<void> {
        auto m = Material::FromJsonValue(json, "", error);
        // Stricter than LoadFile: one bad field discards the whole inline material, and the caller
        // gets null with the reason in `error`.
        return error.empty() ? m : nullptr;
    });
    return true;
}();
}  // namespace

}  // namespace sk
