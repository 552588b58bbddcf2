/*
 * Turns UTF-8 text into positioned glyphs inside a rectangle. Build decodes the string, gathers
 * measured items up to each newline and hands every such paragraph to Wrap, which appends one or
 * more lines. Only when all lines are known does Build drop those that don't fit, then align the
 * rest and place their glyphs. Kerning is folded into the item advances, so a line's width is a
 * plain sum.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <limits>

namespace sk {

namespace {

bool IsSpace(uint32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Scripts written without spaces: a line may break before or after any of these.
bool IsIdeographic(uint32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

struct Item {
    uint32_t code;
    Font::Glyph glyph;
    float advance;
};

using Line = std::vector<Item>;

float LineWidth(const Line& line) {
    float w = 0;
    for (const Item& it : line) w += it.advance;
    return w;
}

// Applied only to lines ended by wrapping; the last line of a paragraph keeps its trailing spaces,
// and they count in its width.
void TrimTrailingSpaces(Line& line) {
    while (!line.empty() && IsSpace(line.back().code)) line.pop_back();
}

// Splits one paragraph (no "\n") into lines no wider than maxWidth where it can.
void Wrap(const Line& paragraph, float maxWidth, std::vector<Line>& out) {
    Line line;
    float width = 0;
    bool wrapped = false;
    for (const Item& it : paragraph) {
        // A space never forces a break and may hang past the edge. An item wider than maxWidth
        // still gets placed, since an empty line accepts anything.
        if (!line.empty() && width + it.advance > maxWidth && !IsSpace(it.code)) {
            // The last place a break may go: after a space, or next to an ideograph.
            size_t cut = 0;
            // Here i is the number of items that would stay. With unit advances and maxWidth 5,
            // adding "e" to "ab cd" finds cut = 3: "ab" goes out once trimmed, and "cd" starts the
            // next line.
            for (size_t i = line.size(); i > 0; --i) {
                if (IsSpace(line[i - 1].code) || IsIdeographic(line[i - 1].code) ||
                    (i < line.size() && IsIdeographic(line[i].code))) {
                    cut = i;
                    break;
                }
            }
            // The incoming ideograph may itself start a line, so nothing already placed has to
            // move down.
            if (IsIdeographic(it.code)) cut = line.size();
            if (cut == 0) cut = line.size();  // one long word: break between letters
            Line rest(line.begin() + static_cast<long>(cut), line.end());
            line.resize(cut);
            TrimTrailingSpaces(line);
            out.push_back(std::move(line));
            while (!rest.empty() && IsSpace(rest.front().code)) rest.erase(rest.begin());
            line = std::move(rest);
            width = LineWidth(line);
            wrapped = true;
        }
        // Indentation at the start of a paragraph is kept, because wrapped is still false there.
        if (line.empty() && IsSpace(it.code) && wrapped) continue;  // no leading space on a wrapped line
        line.push_back(it);
        width += it.advance;
    }
    // Pushed even when empty, so blank lines take up height: "a\n\nb" yields three lines.
    out.push_back(std::move(line));
}

}  // namespace

std::vector<uint32_t> TextLayout::Decode(std::string_view s) {
    std::vector<uint32_t> out;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The count of continuation bytes the lead byte announces, or -1 if it can't start a
        // sequence.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        uint32_t code = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        bool ok = extra >= 0;
        for (int k = 1; ok && k <= extra; ++k) {
            if (i + k >= s.size()) {
                ok = false;
                break;
            }
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 0x2) ok = false;
            else code = (code << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are malformed too.
        static const uint32_t minimum[4] = {0, 0x80, 0x800, 0x10000};
        // Testing ok first keeps an extra of -1 from indexing the table. The bytes C0 80 decode to
        // 0, below the two-byte minimum of 0x80, and are rejected.
        if (ok && (code < minimum[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))) ok = false;
        if (!ok) {
            out.push_back(0xFFFD);
            // Skips a single byte so that decoding can resume at the next valid lead. A cut-off E4
            // BD therefore gives two replacement characters.
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

TextLayout TextLayout::Build(std::string_view utf8, const Settings& s, const Rect& rect, Font& font) {
    TextLayout layout;
    float size = s.fontSize;
    std::vector<Line> lines;
    Line paragraph;
    float maxWidth = s.horizontalOverflow == HorizontalWrapMode::Wrap ? rect.width : std::numeric_limits<float>::max();
    Font::Glyph previous;
    bool hasPrevious = false;
    for (uint32_t code : Decode(utf8)) {
        // Dropped so that "\r\n" breaks a line just as "\n" does.
        if (code == '\r') continue;
        if (code == '\n') {
            Wrap(paragraph, maxWidth, lines);
            paragraph.clear();
            hasPrevious = false;
            continue;
        }
        Font::Glyph g = font.Find(code);
        float advance = font.Advance(g, size);
        // The pair's kerning is known only once the second glyph arrives, so it adjusts the
        // advance of the item before. Clearing hasPrevious at a newline keeps pairs from spanning
        // lines.
        if (hasPrevious && !paragraph.empty()) paragraph.back().advance += font.Kerning(previous, g, size);
        paragraph.push_back({code, g, advance});
        previous = g;
        hasPrevious = true;
    }
    Wrap(paragraph, maxWidth, lines);

    float lineHeight = font.LineHeight(size) * s.lineSpacing;
    size_t shown = lines.size();
    if (s.verticalOverflow == VerticalWrapMode::Truncate && lineHeight > 0) {
        // At least one line shows, however low the rectangle. The small term stops a quotient just
        // under a whole number, such as 2.9999, from losing a line that fits.
        size_t fit = static_cast<size_t>(std::max(1.0f, std::floor(rect.height / lineHeight + 1e-3f)));
        shown = std::min(shown, fit);
    }
    layout.lineCount = static_cast<int>(shown);
    layout.height = lineHeight * static_cast<float>(shown);

    // Relies on TextAnchor being declared row by row, three to a row: LowerCenter is 7, so 7 % 3 =
    // 1 gives 0.5 and 7 / 3 = 2 gives the lower row.
    int index = static_cast<int>(s.alignment);
    float alignX = (index % 3) * 0.5f;  // 0 left, 0.5 centre, 1 right
    int row = index / 3;                // 0 upper, 1 middle, 2 lower
    // y grows upward, so this is the upper edge of the text block and later lines subtract from
    // it.
    float top = row == 0 ? rect.yMax() : row == 1 ? rect.center().y + layout.height * 0.5f : rect.yMin() + layout.height;
    float ascent = font.Ascent(size);
    for (size_t i = 0; i < shown; ++i) {
        float w = LineWidth(lines[i]);
        layout.width = std::max(layout.width, w);
        // A line wider than the rectangle makes the difference negative: centred text then spills
        // equally on both sides, right-aligned text to the left.
        float x = rect.xMin() + (rect.width - w) * alignX;
        float baseline = top - ascent - lineHeight * static_cast<float>(i);
        for (const Item& it : lines[i]) {
            layout.glyphs.push_back({it.glyph, {x, baseline}});
            x += it.advance;
        }
    }
    return layout;
}

}  // namespace sk
