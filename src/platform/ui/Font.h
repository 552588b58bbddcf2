#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Matrix4x4.h"

namespace sk {

class Texture2D;

// The interface's typeface: a chain of font files, each used for the characters the ones
// before it lack (DejaVu Sans, then WenQuanYi Micro Hei for Chinese). Metrics are in pixels for
// a given em size; glyph pictures go into one shared Alpha8 atlas.
class Font {
public:
    // The system fonts of the interface (loaded on first use; one error line when missing).
    static Font& Default();

    struct Glyph {
        int face = 0;
        int index = 0;  // 0: the first face's missing-glyph box
    };
    Glyph Find(uint32_t codepoint) const;
    float Advance(Glyph g, float size) const;
    float Kerning(Glyph a, Glyph b, float size) const;
    // The first face's ascent above the baseline and line advance, for this em size.
    float Ascent(float size) const;
    float LineHeight(float size) const;

    // A glyph's picture at an em size in whole pixels: its place in the atlas (pixels, from the
    // top-left) and its offset from the pen (pixels, y down). Empty when it has no ink.
    struct Bitmap {
        Rect atlasRect;
        float xoff = 0, yoff = 0;
        bool empty = true;
    };
    const Bitmap& Rasterize(Glyph g, int pixelSize);
    const std::shared_ptr<Texture2D>& atlas();
    // Starts the atlas over when it filled up during the last frame (before painting).
    void BeginFrame();

    bool loaded() const { return !faces_.empty(); }

    ~Font();

private:
    Font();
    struct Face;
    std::vector<std::unique_ptr<Face>> faces_;
    std::map<uint64_t, Bitmap> bitmaps_;
    std::shared_ptr<Texture2D> atlas_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    bool full_ = false;
};

}  // namespace sk
