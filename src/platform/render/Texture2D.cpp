/*
 * Keeps an image's bytes in CPU memory and notes which rectangle each write touched, so a backend
 * that remembers the revision it last uploaded can fetch just the difference. Resize, Fill and
 * both SetPixels end in Changed, which bumps the revision and logs the region; ChangedSince merges
 * the logged regions. LoadFile decodes into a new texture through the same SetPixels, and the
 * static initialiser at the end hands it to the resource store.
 */
#include "platform/render/Texture2D.h"

#include <stb_image.h>

#include <algorithm>
#include <cstring>

#include "platform/core/Debug.h"
#include "platform/core/Text.h"
#include "platform/io/Resources.h"

namespace sk {

Texture2D::Texture2D(int width, int height, TextureFormat format) : format_(format) {
    Resize(width, height);
}

void Texture2D::Resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // The cast comes before the multiplication, so the byte count is worked out in size_t and not
    // in int. assign also zeroes the bytes that were there before.
    pixels_.assign(static_cast<size_t>(width_) * height_ * bytesPerPixel(), 0);
    Changed({0, 0, width_, height_});
}

void Texture2D::Changed(Region region) {
    ++revision_;
    // With 64 entries kept, the oldest makes room; a reader further behind than that gets the
    // whole image from ChangedSince.
    if (changes_.size() == kKeptChanges) changes_.erase(changes_.begin());
    changes_.emplace_back(revision_, region);
}

Texture2D::Region Texture2D::ChangedSince(uint32_t revision) const {
    // The constructor's Resize already counts as a change, so a new texture is at revision 2. A
    // caller that passes 0 finds 2 > 0 + 1 below and gets the whole image.
    if (revision >= revision_) return {};
    // Kept back to `revision`: the oldest change kept came right after it or earlier.
    if (changes_.empty() || changes_.front().first > revision + 1) return {0, 0, width_, height_};
    // Starts inside out, so the first region replaces it. The result is one bounding box: {0, 0,
    // 2, 2} and {6, 4, 2, 2} give {0, 0, 8, 6}, untouched pixels between them included.
    int x0 = width_, y0 = height_, x1 = 0, y1 = 0;
    for (const auto& [after, r] : changes_) {
        if (after <= revision) continue;
        x0 = std::min(x0, r.x);
        y0 = std::min(y0, r.y);
        x1 = std::max(x1, r.x + r.w);
        y1 = std::max(y1, r.y + r.h);
    }
    return x1 > x0 && y1 > y0 ? Region{x0, y0, x1 - x0, y1 - y0} : Region{};
}

void Texture2D::SetPixels(const uint8_t* data) {
    if (!data) return;
    // No length is passed, so `data` must hold at least as many bytes as the texture does.
    std::memcpy(pixels_.data(), data, pixels_.size());
    Changed({0, 0, width_, height_});
}

void Texture2D::SetPixels(int x, int y, int w, int h, const uint8_t* data) {
    if (!data) return;
    int bpp = bytesPerPixel();
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
    if (x1 <= x0 || y1 <= y0) return;
    for (int row = y0; row < y1; ++row) {
        // Source rows stay `w` pixels apart even when clipped. With x = -2 and RGBA32, x0 is 0 and
        // each row starts 2 pixels (8 bytes) in; row - y likewise skips the rows cut off at the
        // top.
        const uint8_t* src = data + (static_cast<size_t>(row - y) * w + (x0 - x)) * bpp;
        uint8_t* dst = pixels_.data() + (static_cast<size_t>(row) * width_ + x0) * bpp;
        std::memcpy(dst, src, static_cast<size_t>(x1 - x0) * bpp);
    }
    Changed({x0, y0, x1 - x0, y1 - y0});
}

void Texture2D::Fill(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (format_ == TextureFormat::Alpha8) {
        std::fill(pixels_.begin(), pixels_.end(), a);
    } else {
        for (size_t i = 0; i + 3 < pixels_.size(); i += 4) {
            pixels_[i] = r;
            pixels_[i + 1] = g;
            pixels_[i + 2] = b;
            pixels_[i + 3] = a;
        }
    }
    Changed({0, 0, width_, height_});
}

uint32_t Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    size_t i = (static_cast<size_t>(y) * width_ + x) * bytesPerPixel();
    if (format_ == TextureFormat::Alpha8) return 0xFFFFFF00u | pixels_[i];
    // Red is in the highest byte: opaque red reads as 0xFF0000FF.
    return (uint32_t(pixels_[i]) << 24) | (uint32_t(pixels_[i + 1]) << 16) | (uint32_t(pixels_[i + 2]) << 8) |
           pixels_[i + 3];
}

std::shared_ptr<Texture2D> Texture2D::LoadFile(const std::string& file) {
    int w = 0, h = 0, channels = 0;
    // Reads just the header. The area limit can refuse what the side limit lets through: 5000 x
    // 4000 is 20,000,000 pixels, over 16,777,216. When the header cannot be read, stbi_load below
    // fails too and supplies the reason.
    if (stbi_info(file.c_str(), &w, &h, &channels) && !DecodableSize(w, h)) {
        Debug::LogError(Concat("Texture2D: \"", file, "\" claims ", w, "x", h, " pixels, more than the ", MAX_SIDE,
                               "-pixel side or ", MAX_PIXELS, "-pixel area we decode"));
        return nullptr;
    }
    // The final 4 makes stb expand every file to RGBA; `channels` still receives the file's own
    // count.
    stbi_uc* data = stbi_load(file.c_str(), &w, &h, &channels, 4);
    if (!data) {
        Debug::LogError(Concat("Texture2D: cannot decode \"", file, "\": ", stbi_failure_reason()));
        return nullptr;
    }
    auto tex = std::make_shared<Texture2D>(w, h, TextureFormat::RGBA32);
    tex->SetPixels(data);
    stbi_image_free(data);
    return tex;
}

const std::shared_ptr<Texture2D>& Texture2D::white() {
    static const std::shared_ptr<Texture2D> tex = [] {
        auto t = std::make_shared<Texture2D>(1, 1);
        t->Fill(255, 255, 255, 255);
        return t;
    }();
    return tex;
}

namespace {
// The bool exists for its initialiser, which registers the loader during static initialisation,
// before anyone has to call into this class.
const bool registered = [] {
    Resources::RegisterLoader(typeid(Texture2D), {".png", ".jpg", ".jpeg"},
                              [](const std::string& file, const std::string&) -> std::shared_ptr<void> {
                                  return Texture2D::LoadFile(file);
                              });
    return true;
}();
}  // namespace

}  // namespace sk
