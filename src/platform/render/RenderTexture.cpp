/*
 * Sizes render textures and loads them from JSON documents. LoadFile gives up with null when the
 * file cannot be read or holds no object, but replaces a bad size with 256 and carries on. The
 * loaders registered during static initialization serve fields typed RenderTexture and fields
 * typed as the base Texture, the latter choosing by file extension.
 */
#include "platform/render/RenderTexture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>

#include "platform/core/Debug.h"
#include "platform/core/Text.h"
#include "platform/io/JsonParse.h"
#include "platform/io/Resources.h"
#include "platform/render/Texture2D.h"

namespace sk {

RenderTexture::RenderTexture(int width, int height) { Resize(width, height); }

void RenderTexture::Resize(int width, int height) {
    // Sizes out of range are clamped without a message: Resize(0, 9000) gives 1 x 4096. The
    // revision goes up even when the size stays the same.
    width_ = std::clamp(width, 1, 4096);
    height_ = std::clamp(height, 1, 4096);
    ++revision_;
}

std::shared_ptr<RenderTexture> RenderTexture::LoadFile(const std::string& file) {
    auto text = Resources::ReadFile(file);
    if (!text) {
        Debug::LogError(Concat("RenderTexture: cannot read \"", file, "\""));
        return nullptr;
    }
    // A failed parse becomes a null JSON value, so the object check below handles it too.
    auto j = ParseJson<nlohmann::json>(*text, file).value_or(nlohmann::json());
    if (!j.is_object()) {
        Debug::LogError(Concat(file, ": a render texture is a JSON object {\"width\": .., \"height\": ..}"));
        return nullptr;
    }
    auto size = [&](const char* key) {
        auto it = j.find(key);
        // The type is tested before the value is read, so 512.0 and "512" are refused. Comparing
        // as 64-bit keeps a huge number from being narrowed into range.
        if (it == j.end() || !it->is_number_integer() || it->get<std::int64_t>() < 1 || it->get<std::int64_t>() > 4096) {
            Debug::LogError(Concat(file, ": \"", key, "\" must be a whole number from 1 to 4096; 256 is used"));
            return 256;
        }
        return it->get<int>();
    };
    int w = size("width"), h = size("height");
    auto rt = std::make_shared<RenderTexture>(w, h);
    // Only "Point" changes the filter; a missing key or another string leaves the texture's
    // default.
    if (auto mode = j.find("filterMode"); mode != j.end()) {
        if (!mode->is_string()) Debug::LogError(Concat(file, ": \"filterMode\" must be \"Point\" or \"Bilinear\""));
        else if (mode->get<std::string>() == "Point") rt->filterMode = FilterMode::Point;
    }
    return rt;
}

namespace {
const bool registered = [] {
    Resources::RegisterLoader(typeid(RenderTexture), {".json"},
                              [](const std::string& file, const std::string&) -> std::shared_ptr<void> {
                                  return RenderTexture::LoadFile(file);
                              });
    // A field typed as any texture takes an image file or a render texture document; the
    // store's cache keeps one instance per asset either way.
    Resources::RegisterLoader(typeid(Texture), {".png", ".jpg", ".jpeg", ".json"},
                              [](const std::string& file, const std::string& path) -> std::shared_ptr<void> {
                                  // The cast to Texture comes before the pointer is turned into
                                  // void, so what is stored matches the type this loader is
                                  // registered for.
                                  if (EndsWith(file, ".json"))
                                      return std::static_pointer_cast<Texture>(Resources::Load<RenderTexture>(path));
                                  return std::static_pointer_cast<Texture>(Resources::Load<Texture2D>(path));
                              });
    return true;
}();
}  // namespace

}  // namespace sk
