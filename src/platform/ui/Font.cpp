/*
 * Loads the font files into an ordered chain of faces, measures glyphs with stb_truetype and packs
 * their pictures into one atlas. Find turns a character into a face and glyph index, the pair that
 * the metrics and Rasterize then take. Rasterize caches pictures by glyph and pixel size; when the
 * atlas has no room it sets a flag, and the next BeginFrame clears atlas and cache together.
 */
#include "platform/ui/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/Text.h"
#include "platform/io/Resources.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/FontCheck.h"

namespace sk {

namespace {
const char* const kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
};
constexpr int kAtlasSize = 2048;
constexpr int kPadding = 1;
}  // namespace

struct Font::Face {
    // stbtt_fontinfo points into these bytes instead of copying them, so they must stay unchanged
    // as long as the face lives.
    std::string bytes;
    stbtt_fontinfo info{};
    float Scale(float size) const { return stbtt_ScaleForMappingEmToPixels(&info, size); }
};

Font& Font::Default() {
    static Font font;
    return font;
}

Font::Font() {
    for (const char* file : kFontFiles) {
        auto bytes = Resources::ReadFile(file);
        auto face = std::make_unique<Face>();
        if (bytes) face->bytes = std::move(*bytes);
        const auto* data = reinterpret_cast<const unsigned char*>(face->bytes.data());
        std::string why = "cannot be read";
        // The check comes before any stb_truetype call, because that library follows the file's
        // offsets without range checks. For an unreadable file the check is skipped and `why`
        // keeps its first text.
        if (!bytes || !CheckFontFile(face->bytes, why)) {
            Debug::LogError(Concat("Font: ", file, " is not usable (", why, "); text needs it"));
            continue;
        }
        int offset = stbtt_GetFontOffsetForIndex(data, 0);
        if (offset < 0 || !stbtt_InitFont(&face->info, data, offset)) {
            Debug::LogError(Concat("Font: cannot load ", file, " (text needs it)"));
            continue;
        }
        // A file that failed leaves no gap: if the first is missing, the second becomes face 0 and
        // supplies the ascent and line height.
        faces_.push_back(std::move(face));
    }
}

Font::~Font() = default;

Font::Glyph Font::Find(uint32_t codepoint) const {
    // Index 0 means that the face lacks the character, so the search moves on to the next face.
    for (size_t i = 0; i < faces_.size(); ++i)
        if (int index = stbtt_FindGlyphIndex(&faces_[i]->info, static_cast<int>(codepoint)))
            return {static_cast<int>(i), index};
    return {};
}

float Font::Advance(Glyph g, float size) const {
    if (faces_.empty()) return 0;
    const Face& f = *faces_[g.face];
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&f.info, g.index, &advance, &bearing);
    return advance * f.Scale(size);
}

float Font::Kerning(Glyph a, Glyph b, float size) const {
    // Glyph indices belong to their own face, so a pair from two faces has no common kerning
    // entry.
    if (faces_.empty() || a.face != b.face) return 0;
    const Face& f = *faces_[a.face];
    return stbtt_GetGlyphKernAdvance(&f.info, a.index, b.index) * f.Scale(size);
}

float Font::Ascent(float size) const {
    if (faces_.empty()) return 0;
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&faces_[0]->info, &ascent, &descent, &gap);
    return ascent * faces_[0]->Scale(size);
}

float Font::LineHeight(float size) const {
    if (faces_.empty()) return size;
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&faces_[0]->info, &ascent, &descent, &gap);
    // Descent is negative below the baseline: ascent 1600, descent -400 and gap 0 make 2000 font
    // units before scaling.
    return (ascent - descent + gap) * faces_[0]->Scale(size);
}

const std::shared_ptr<Texture2D>& Font::atlas() {
    if (!atlas_) atlas_ = std::make_shared<Texture2D>(kAtlasSize, kAtlasSize, TextureFormat::Alpha8);
    return atlas_;
}

void Font::BeginFrame() {
    if (!full_) return;
    full_ = false;
    // Cached rectangles refer to atlas pixels, so both must go together; references returned by
    // Rasterize end here.
    bitmaps_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    atlas()->Fill(0, 0, 0, 0);
}

const Font::Bitmap& Font::Rasterize(Glyph g, int pixelSize) {
    static const Bitmap none;
    // Face in the top 8 bits, size in the next 24, index in the low 32: face 1, size 24, index 5
    // gives 0x0100001800000005.
    uint64_t key = (uint64_t(g.face) << 56) | (uint64_t(pixelSize & 0xffffff) << 32) | uint32_t(g.index);
    auto it = bitmaps_.find(key);
    if (it != bitmaps_.end()) return it->second;
    if (faces_.empty() || pixelSize <= 0) return none;

    const Face& f = *faces_[g.face];
    float scale = f.Scale(static_cast<float>(pixelSize));
    int x0, y0, x1, y1;
    stbtt_GetGlyphBitmapBox(&f.info, g.index, scale, scale, &x0, &y0, &x1, &y1);
    int w = x1 - x0, h = y1 - y0;
    Bitmap b;
    b.xoff = static_cast<float>(x0);
    b.yoff = static_cast<float>(y0);
    if (w > 0 && h > 0) {
        // Glyphs fill rows from left to right: at x 2030 a glyph 20 wide would need 2051 of 2048
        // pixels, so it starts a new row below the tallest glyph of this one.
        if (shelfX_ + w + kPadding > kAtlasSize) {
            shelfX_ = 0;
            shelfY_ += shelfHeight_ + kPadding;
            shelfHeight_ = 0;
        }
        if (shelfY_ + h > kAtlasSize || w > kAtlasSize) {
            full_ = true;  // drawn without it this frame; the atlas starts over next frame
            return none;
        }
        std::vector<uint8_t> pixels(static_cast<size_t>(w) * h);
        stbtt_MakeGlyphBitmap(&f.info, pixels.data(), w, h, w, scale, scale, g.index);
        atlas()->SetPixels(shelfX_, shelfY_, w, h, pixels.data());
        b.atlasRect = Rect(static_cast<float>(shelfX_), static_cast<float>(shelfY_), static_cast<float>(w),
                           static_cast<float>(h));
        b.empty = false;
        shelfX_ += w + kPadding;
        shelfHeight_ = std::max(shelfHeight_, h);
    }
    // Glyphs without ink, such as a space, are cached as empty too. Map references stay valid
    // while later glyphs are added.
    return bitmaps_.emplace(key, b).first->second;
}

}  // namespace sk
