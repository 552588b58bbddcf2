#include "platform/ui/TextLayout.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/render/UiDrawList.h"

namespace sk {
namespace {

TEST(TextLayoutTest, DecodesUtf8AndReplacesMalformedBytes) {
    struct Case {
        const char* bytes;
        std::vector<uint32_t> codes;
    } cases[] = {
        {"A\xE4\xBD\xA0", {'A', 0x4F60}},           // 你
        {"\xF0\x9F\x98\x80", {0x1F600}},            // four bytes
        {"\xE4\xBD", {0xFFFD, 0xFFFD}},             // cut short
        {"\xC0\xAF", {0xFFFD, 0xFFFD}},             // overlong '/'
        {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},  // a surrogate
        {"\xFF" "a", {0xFFFD, 'a'}},
    };
    for (const Case& c : cases) EXPECT_EQ(TextLayout::Decode(c.bytes), c.codes) << c.bytes;
}

TEST(TextLayoutTest, WrapsAtSpacesAndBetweenChineseCharacters) {
    Font& font = Font::Default();
    if (!font.loaded()) GTEST_SKIP() << "system fonts missing";
    TextLayout::Settings s;
    s.fontSize = 20;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    float word = 0;
    for (char c : std::string("spider")) word += font.Advance(font.Find(c), 20);

    // Two words fit a line only one at a time: they break at the space, which is dropped.
    Rect narrow(0, -100, word * 1.5f, 100);
    TextLayout two = TextLayout::Build("spider spider", s, narrow, font);
    EXPECT_EQ(two.lineCount, 2);
    EXPECT_EQ(two.glyphs.size(), 12u);
    EXPECT_FLOAT_EQ(two.glyphs[6].pen.x, 0);
    EXPECT_LT(two.glyphs[6].pen.y, two.glyphs[0].pen.y);

    // Chinese breaks between any two characters; "\n" always breaks.
    float han = font.Advance(font.Find(0x4F60), 20);
    TextLayout cjk = TextLayout::Build("你好世界\n狼", s, Rect(0, -100, han * 2.5f, 100), font);
    EXPECT_EQ(cjk.lineCount, 3);

    // Right alignment puts the line's end at the right edge; truncation keeps the lines that fit.
    s.alignment = TextAnchor::UpperRight;
    s.verticalOverflow = VerticalWrapMode::Truncate;
    Rect oneLine(0, 0, word * 1.5f, font.LineHeight(20) * 1.5f);
    TextLayout right = TextLayout::Build("spider spider", s, oneLine, font);
    EXPECT_EQ(right.lineCount, 1);
    EXPECT_NEAR(right.glyphs.front().pen.x + word, oneLine.xMax(), 1e-3f);
}

class KeptTextTest : public test::UiFixture {};

// A drawn text keeps its layout, and lays out again when the text, its size or its rectangle
// changes: the quads it draws follow each change.
TEST_F(KeptTextTest, DrawnLayoutFollowsTheTextSizeAndRectangle) {
    if (!Font::Default().loaded()) GTEST_SKIP() << "system fonts missing";
    RectTransform* rt = MakeRect("Label", MakeCanvas(), {0, 0}, {400, 100});
    Text* text = rt->gameObject()->AddComponent<Text>();
    text->text = "ab";
    auto draw = [&] {
        UiDrawList list;
        text->Draw(list, 1);
        float right = 0;
        for (const UiVertex& v : list.vertices()) right = std::max(right, v.position.x);
        return std::make_pair(list.vertices().size() / 4, right);
    };
    auto [twoGlyphs, twoRight] = draw();
    EXPECT_EQ(twoGlyphs, 2u);
    text->text = "abcd";
    auto [fourGlyphs, fourRight] = draw();
    EXPECT_EQ(fourGlyphs, 4u);
    EXPECT_GT(fourRight, twoRight);
    text->fontSize *= 2;
    auto [bigGlyphs, bigRight] = draw();
    EXPECT_EQ(bigGlyphs, 4u);
    EXPECT_GT(bigRight, fourRight);
    // Narrower about its centre, the rectangle's left edge (where the text starts) moves right.
    rt->SetSizeDelta({200, 100});
    EXPECT_NEAR(draw().second, bigRight + 100, 1.0f);
}

}  // namespace
}  // namespace sk
