#pragma once
#include <string_view>
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/ui/Font.h"
#include "platform/ui/Text.h"

namespace sk {

// Text broken into lines and placed in a rectangle: UTF-8 in, glyphs with their pen positions
// (on the baseline, in the rectangle's local space) out. Lines break at spaces and between
// Chinese characters; a word longer than the line breaks between letters; "\n" always breaks.
class TextLayout {
public:
    struct Settings {
        float fontSize = 14;
        float lineSpacing = 1;
        TextAnchor alignment = TextAnchor::UpperLeft;
        HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
        VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    };
    struct PlacedGlyph {
        Font::Glyph glyph;
        Vector2 pen;
    };

    std::vector<PlacedGlyph> glyphs;
    int lineCount = 0;
    float width = 0;   // the widest line
    float height = 0;  // all lines, as many as fit when truncated (the first always shows)

    static TextLayout Build(std::string_view utf8, const Settings& settings, const Rect& rect, Font& font);
    // Code points of a UTF-8 text; malformed bytes read as U+FFFD.
    static std::vector<uint32_t> Decode(std::string_view utf8);
};

}  // namespace sk
