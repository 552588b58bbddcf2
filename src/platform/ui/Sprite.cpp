/*
 * Turns a resource path into a drawable rectangle of a texture. The loader registered during
 * static initialisation passes each request to LoadFile, which gets the texture from the resource
 * store, wraps the whole of it with Create and, for a picture rather than a .json document, lets
 * ReadSidecar overwrite the border and pixels per unit. A texture that cannot be loaded gives
 * null, while a bad sidecar costs only an error line and the sprite still loads. UvAt later maps
 * points of the sprite to texture coordinates.
 */
#include "platform/ui/Sprite.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/core/Text.h"
#include "platform/io/JsonParse.h"
#include "platform/io/Resources.h"
#include "platform/render/Texture.h"

namespace sk {

namespace {
[[maybe_unused]] const bool registered = [] {
    // A picture, or a render texture document (a camera's picture): through the store's texture
    // cache, so that an image and a camera naming the same asset share one texture.
    Resources::RegisterLoader(typeid(Sprite), {".png", ".jpg", ".json"}, [](const std::string& file, const std::string& path) {
        return std::static_pointer_cast<void>(Sprite::LoadFile(file, path));
    });
    return true;
}();

// Reads {"border": [l, b, r, t], "pixelsPerUnit": n} next to the picture, if there is one.
void ReadSidecar(const std::string& file, Sprite& sprite) {
    std::filesystem::path side = std::filesystem::path(file).replace_extension(".json");
    // The overload with an error code does not throw, so a picture without a sidecar simply keeps
    // the defaults.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(side, ec)) return;
    auto text = Resources::ReadFile(side.string());
    try {
        std::string error;
        // An unreadable file becomes empty text, which fails to parse and so ends in the same
        // error line as bad JSON.
        auto parsed = ParseJson<nlohmann::json>(text.value_or(""), error);
        if (!parsed) throw std::runtime_error(error);
        const auto& j = *parsed;
        if (j.contains("border")) {
            const auto& b = j["border"];
            if (!b.is_array() || b.size() != 4) throw std::runtime_error("\"border\" must be [left, bottom, right, top]");
            sprite.border = Vector4(b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>());
        }
        if (j.contains("pixelsPerUnit")) sprite.pixelsPerUnit = j["pixelsPerUnit"].get<float>();
    } catch (const std::exception& e) {
        Debug::LogError(Concat(side.string(), ": sprite settings ignored: ", e.what()));
    }
}
}  // namespace

Vector2 Sprite::UvAt(Vector2 fraction) const {
    // Without a texture size there is nothing to divide by, so the fraction is returned as it
    // came.
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return fraction;
    float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    float u = (rect.x + fraction.x * rect.width) / w;
    // Fractions rise from the bottom but texture rows count from the top, hence the flip. With
    // rect.y 10, height 20 and a texture 40 high, fraction.y 0 gives 30 / 40 = 0.75 and fraction.y
    // 1 gives 0.25.
    float v = (rect.y + (1 - fraction.y) * rect.height) / h;
    return {u, v};
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector4 border) {
    auto s = std::make_shared<Sprite>();
    if (texture && (rect.width <= 0 || rect.height <= 0))
        rect = Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    s->texture = std::move(texture);
    s->rect = rect;
    s->border = border;
    return s;
}

std::shared_ptr<Sprite> Sprite::LoadFile(const std::string& file, const std::string& name) {
    bool document = std::filesystem::path(file).extension() == ".json";
    auto texture = Resources::Load<Texture>(name);
    if (!texture) {
        Debug::LogError(Concat("sprite \"", name, "\": cannot read the picture ", file));
        return nullptr;
    }
    auto sprite = Create(texture);
    sprite->name = name;
    // A document's sidecar path would be the document itself, so its own JSON would be read as
    // sprite settings.
    if (!document) ReadSidecar(file, *sprite);
    return sprite;
}

}  // namespace sk
