#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Texture.h"

namespace sk {

// An image kept in memory and uploaded by the renderer when it changes. Loads from PNG (and
// JPEG) through the resource store: Resources::Load<Texture2D>("Textures/wood").
class Texture2D final : public Texture {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);

    TextureFormat format() const { return format_; }
    int bytesPerPixel() const { return format_ == TextureFormat::RGBA32 ? 4 : 1; }

    // The whole image: width x height pixels, rows from the top, 4 bytes a pixel (RGBA32) or
    // 1 byte (Alpha8; drawn as white with that alpha).
    void SetPixels(const uint8_t* data);
    // A sub-rectangle; x and y count from the top-left corner. Out-of-range parts are dropped.
    void SetPixels(int x, int y, int w, int h, const uint8_t* data);
    // New size, all pixels cleared to zero (a glyph atlas that has to grow).
    void Resize(int width, int height);
    // Every pixel to one RGBA colour (Alpha8 takes the alpha).
    void Fill(uint8_t r, uint8_t g, uint8_t b, uint8_t a);

    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Grows with every change, so a backend knows when to upload again.
    uint32_t revision() const { return revision_; }
    // The part changed after `revision` (x, y from the top-left; empty when nothing changed): a
    // backend uploads only that. The whole image when the changes go back further than kept.
    struct Region {
        int x = 0, y = 0, w = 0, h = 0;
    };
    Region ChangedSince(uint32_t revision) const;
    // Pixels of one RGBA32 texel (Alpha8: 255, 255, 255, a). Tests and tools.
    uint32_t GetPixel(int x, int y) const;

    // Decodes an image file (PNG, JPEG, ...) into RGBA32; null with a log line on failure.
    static std::shared_ptr<Texture2D> LoadFile(const std::string& file);
    // Far above any picture of ours: a header claiming more is refused before decoding.
    static constexpr int MAX_SIDE = 8192;
    static constexpr long long MAX_PIXELS = 4096LL * 4096;
    static bool DecodableSize(int width, int height) {
        return width > 0 && height > 0 && width <= MAX_SIDE && height <= MAX_SIDE &&
               static_cast<long long>(width) * height <= MAX_PIXELS;
    }
    // A 1 x 1 opaque white texture shared by untextured drawing.
    static const std::shared_ptr<Texture2D>& white();

private:
    void Changed(Region region);

    TextureFormat format_;
    std::vector<uint8_t> pixels_;
    uint32_t revision_ = 1;
    static constexpr size_t kKeptChanges = 64;
    std::vector<std::pair<uint32_t, Region>> changes_;  // (revision after, region), oldest first
};

}  // namespace sk
