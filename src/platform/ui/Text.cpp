/*
 * Keeps a label's string in step with the string table, lays it out in its rectangle and emits a
 * textured quad for each glyph that has a picture. Sync has to run before the string is measured
 * or drawn, because it may replace `text` even in const methods. Draw reuses a kept layout until
 * one of its inputs differs, whereas Layout and the preferred sizes build a fresh one. All of them
 * start from fontSize times the root canvas's textScale, so measuring and drawing agree.
 */
#include "platform/ui/Text.h"

#include <array>
#include <cmath>
#include <limits>

#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"
#include "platform/render/Texture2D.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLayout.h"

namespace sk {

SK_ENUM(TextAnchor, {{"UpperLeft", TextAnchor::UpperLeft},
                     {"UpperCenter", TextAnchor::UpperCenter},
                     {"UpperRight", TextAnchor::UpperRight},
                     {"MiddleLeft", TextAnchor::MiddleLeft},
                     {"MiddleCenter", TextAnchor::MiddleCenter},
                     {"MiddleRight", TextAnchor::MiddleRight},
                     {"LowerLeft", TextAnchor::LowerLeft},
                     {"LowerCenter", TextAnchor::LowerCenter},
                     {"LowerRight", TextAnchor::LowerRight}});
SK_ENUM(HorizontalWrapMode, {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
SK_ENUM(VerticalWrapMode, {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});

SK_COMPONENT(Text, Graphic) {
    r.Field("text", &Text::text);
    r.Field("textId", &Text::textId);
    r.Field("textArgs", &Text::textArgs);
    r.Field("fontSize", &Text::fontSize);
    r.Field("alignment", &Text::alignment);
    r.Field("horizontalOverflow", &Text::horizontalOverflow);
    r.Field("verticalOverflow", &Text::verticalOverflow);
    r.Field("lineSpacing", &Text::lineSpacing);
}

namespace {
// The size is passed in because the layout needs the scaled one, not the label's raw fontSize.
TextLayout::Settings SettingsOf(const Text& t, float size) {
    TextLayout::Settings s;
    s.fontSize = size;
    s.lineSpacing = t.lineSpacing;
    s.alignment = t.alignment;
    s.horizontalOverflow = t.horizontalOverflow;
    s.verticalOverflow = t.verticalOverflow;
    return s;
}
}  // namespace

void Text::Awake() {
    Graphic::Awake();
    Sync();
}

// Emptying the id is what makes the text literal: Sync returns at once without an id, so a
// language change cannot overwrite it.
void Text::SetText(std::string value) {
    textId.clear();
    textArgs.clear();
    text = std::move(value);
}

void Text::SetTextId(std::string id, StringTable::Args args) {
    textId = std::move(id);
    textArgs = std::move(args);
    // Table versions start at 0 and go up, so -1 matches none of them and Sync fetches the new
    // entry even though the language has not changed.
    syncedVersion_ = -1;
    Sync();
}

void Text::Sync() const {
    // Only the version is compared, so new arguments for the same id take effect at once through
    // SetTextId, which resets it.
    if (textId.empty() || syncedVersion_ == StringTable::version()) return;
    text = StringTable::Get(textId, textArgs);
    syncedVersion_ = StringTable::version();
}

float Text::displayedFontSize() const {
    Canvas* host = canvas();
    return SizeUnder(host ? host->rootCanvas() : nullptr);
}

float Text::SizeUnder(const Canvas* root) const {
    // A label with no canvas above it is laid out at its plain fontSize.
    return static_cast<float>(fontSize) * (root ? root->textScale : 1.0f);
}

TextLayout Text::Layout() const { return LayoutAt(displayedFontSize()); }

// The inputs of a layout stored beside its result. A new setting that affects TextLayout::Build
// must be added here and to the comparison in KeptLayoutAt, or a stale layout would be returned.
struct Text::KeptLayout {
    std::string text;
    std::array<float, 6> numbers;  // size, line spacing, the rectangle
    std::array<int, 3> kinds;      // alignment, overflows
    const Font* font;
    bool fontLoaded;
    TextLayout layout;
};

// Does not call Sync, so the caller must have done it. The reference points into kept_ and should
// not be held past the next call, which may replace that layout.
const TextLayout& Text::KeptLayoutAt(float size) const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect();
    Font& font = Font::Default();
    std::array<float, 6> numbers{size, lineSpacing, r.x, r.y, r.width, r.height};
    std::array<int, 3> kinds{static_cast<int>(alignment), static_cast<int>(horizontalOverflow),
                             static_cast<int>(verticalOverflow)};
    // font.loaded() is part of the key so that a layout built before the font was ready is not
    // reused afterwards.
    if (kept_ && kept_->text == text && kept_->numbers == numbers && kept_->kinds == kinds && kept_->font == &font &&
        kept_->fontLoaded == font.loaded())
        return kept_->layout;
    TextLayout layout = TextLayout::Build(text, SettingsOf(*this, size), r, font);
    kept_ = std::make_shared<const KeptLayout>(KeptLayout{text, numbers, kinds, &font, font.loaded(), std::move(layout)});
    return kept_->layout;
}

TextLayout Text::LayoutAt(float size) const {
    Sync();
    RectTransform* rt = rectTransform();
    return TextLayout::Build(text, SettingsOf(*this, size), rt ? rt->rect() : Rect(), Font::Default());
}

float Text::preferredWidth() const {
    Sync();
    TextLayout::Settings s = SettingsOf(*this, displayedFontSize());
    // With both overflows on, the empty rectangle passed below does not limit the lines, and the
    // width is that of the longest one; "\n" still breaks.
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    return TextLayout::Build(text, s, Rect(), Font::Default()).width;
}

float Text::preferredHeight() const {
    Sync();
    TextLayout::Settings s = SettingsOf(*this, displayedFontSize());
    // Lines still wrap at the rectangle's width as the label is set, but those past its bottom
    // edge are counted instead of cut off.
    s.verticalOverflow = VerticalWrapMode::Overflow;
    RectTransform* rt = rectTransform();
    return TextLayout::Build(text, s, rt ? rt->rect() : Rect(), Font::Default()).height;
}

void Text::Draw(UiDrawList& list, float alpha) const {
    Color c = color * tint();
    c.a *= alpha;
    // Has to come before the empty test, since a label with an id may have no text until it is
    // fetched.
    Sync();
    if (c.a <= 0 || text.empty()) return;
    Canvas* host = canvas();
    Canvas* root = host ? host->rootCanvas() : nullptr;
    float size = SizeUnder(root);
    // Also keeps the division by `size` below from meeting zero.
    if (size <= 0) return;
    Font& font = Font::Default();
    if (!font.loaded()) return;
    const TextLayout& layout = KeptLayoutAt(size);
    Matrix4x4 m = transform()->localToWorldMatrix();
    // Rasterised at the canvas's scale, so it stays sharp on any screen; a text that an animation
    // scales is stretched rather than rasterised again at every size it passes through.
    float pixelsPerUnit = root ? root->scaleFactor() : std::abs(transform()->lossyScale().x);
    if (pixelsPerUnit <= 0) return;
    // Glyphs are rasterised at whole pixel sizes, at least 1: size 15 at 1.5 pixels per unit is
    // 22.5, rounded to 23.
    int pixelSize = std::max(1, static_cast<int>(std::lround(size * pixelsPerUnit)));
    // Bitmap pixels per layout unit, taken from the rounded size so that rounding does not change
    // the label's extent: 23 / 15 is about 1.53, and 23 bitmap pixels cover 15 units again.
    float unit = static_cast<float>(pixelSize) / size;
    const std::shared_ptr<Texture2D>& atlas = font.atlas();
    float aw = static_cast<float>(atlas->width()), ah = static_cast<float>(atlas->height());
    for (const TextLayout::PlacedGlyph& pg : layout.glyphs) {
        const Font::Bitmap& b = font.Rasterize(pg.glyph, pixelSize);
        if (b.empty) continue;
        Rect a = b.atlasRect;
        // Local y points up while yoff counts down from the baseline, hence the minus. With yoff
        // -10, unit 2 and a bitmap 12 high, the top is 5 above the pen and the bottom 1 below it.
        float left = pg.pen.x + b.xoff / unit, top = pg.pen.y - b.yoff / unit;
        float right = left + a.width / unit, bottom = top - a.height / unit;
        // Whole-pixel pen positions keep the glyph pictures crisp.
        Vector3 pen = m.MultiplyPoint3x4({pg.pen.x, pg.pen.y, 0});
        // One shift shared by all four corners moves the glyph without distorting it: a pen at
        // 10.3 moves by -0.3, one at 10.6 by +0.4.
        Vector2 snap(std::round(pen.x) - pen.x, std::round(pen.y) - pen.y);
        Vector2 corners[4] = {
            Vector2(m.MultiplyPoint3x4({left, bottom, 0})) + snap,
            Vector2(m.MultiplyPoint3x4({right, bottom, 0})) + snap,
            Vector2(m.MultiplyPoint3x4({right, top, 0})) + snap,
            Vector2(m.MultiplyPoint3x4({left, top, 0})) + snap,
        };
        // Same order as the corners: bottom left, bottom right, top right, top left. Atlas rows
        // run downwards, so the bottom corners take yMax.
        Vector2 uvs[4] = {{a.xMin() / aw, a.yMax() / ah},
                          {a.xMax() / aw, a.yMax() / ah},
                          {a.xMax() / aw, a.yMin() / ah},
                          {a.xMin() / aw, a.yMin() / ah}};
        list.AddQuad(corners, uvs, c, atlas);
    }
}

}  // namespace sk
