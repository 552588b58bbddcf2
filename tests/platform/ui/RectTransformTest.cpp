#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "UiFixture.h"
#include "platform/io/Document.h"

namespace sk {
namespace {

class RectTransformTest : public test::UiFixture {};

// Compares x and y only; a test that cares about z has to check it separately.
void ExpectNear(Vector3 a, Vector2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

// One layout, two windows: anchored corners follow the screen edges, stretched rectangles keep
// their edge offsets (in reference pixels times the canvas scale).
TEST_F(RectTransformTest, AnchorsAndOffsetsFollowTheWindow) {
    GameObject* canvas = MakeCanvas();
    RectTransform* corner = MakeRect("Corner", canvas, {}, {100, 40});
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    // With the pivot on the rectangle's own top right corner, the anchored position is the
    // distance from the screen's corner to that corner, whatever the size.
    corner->SetPivot({1, 1});
    corner->SetAnchoredPosition({-50, -60});
    RectTransform* panel = MakeRect("Panel", canvas, {}, {});
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 1});
    // Both anchors span the parent, so offsetMin is the inset from the bottom left and offsetMax
    // the inset from the top right, negative when it points inwards.
    panel->SetOffsetMin({10, 20});
    panel->SetOffsetMax({-30, -40});

    struct Window {
        int w, h;
        float scale;  // matched on the width
    };
    for (Window win : {Window{720, 1280, 1}, Window{1080, 2400, 1.5f}}) {
        SCOPED_TRACE(win.w);
        Screen::SetSize(win.w, win.h);
        Step();
        float s = win.scale;
        EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), s, 1e-5f);
        Vector3 c[4];
        corner->GetWorldCorners(c);
        // At 1080 x 2400 the scale is 1.5, so this corner lies at (1080 - 75, 2400 - 90) = (1005,
        // 2310). The opposite one is a further 100 x 40 units away, at (930, 2250).
        ExpectNear(c[2], {win.w - 50 * s, win.h - 60 * s});
        ExpectNear(c[0], {win.w - 150 * s, win.h - 100 * s});

        panel->GetWorldCorners(c);
        ExpectNear(c[0], {10 * s, 20 * s});
        ExpectNear(c[2], {win.w - 30 * s, win.h - 40 * s});
        // In canvas units both windows are 720 wide, so the panel measures 720 - 10 - 30 = 680 in
        // each.
        EXPECT_NEAR(panel->rect().width, win.w / s - 40, 1e-3f);
        EXPECT_EQ(panel->offsetMin(), Vector2(10, 20));
        EXPECT_EQ(panel->offsetMax(), Vector2(-30, -40));
    }
}

// A layout pass remembers rectangles; any change, by a setter inside the pass or by a move to
// another parent before the next one, must be seen at once.
TEST_F(RectTransformTest, RectanglesInALayoutPassFollowEveryChange) {
    GameObject* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("Panel", canvas, {}, {200, 100});
    RectTransform* wide = MakeRect("Wide", canvas, {}, {400, 300});
    // Once the anchors below stretch it, this size is added to the parent's: 200 - 20 gives the
    // first width of 180.
    RectTransform* fill = MakeRect("Fill", panel->gameObject(), {}, {-20, -10});
    fill->SetAnchorMin({0, 0});
    fill->SetAnchorMax({1, 1});
    {
        // The pass lasts as long as this object, so the braces end it before the parent changes.
        RectTransform::LayoutPass pass;
        EXPECT_FLOAT_EQ(fill->rect().width, 180);
        // The setter is called on the parent, yet the child's remembered width must change too:
        // 300 - 20 = 280.
        panel->SetSizeDelta({300, 100});
        EXPECT_FLOAT_EQ(fill->rect().width, 280);
        fill->SetSizeDelta({-40, -10});
        EXPECT_FLOAT_EQ(fill->rect().width, 260);
    }
    fill->transform()->SetParent(wide->transform());
    RectTransform::LayoutPass pass;
    // The size from inside the first pass is still in force under the new parent: 400 - 40 = 360
    // wide and 300 - 10 = 290 high.
    EXPECT_FLOAT_EQ(fill->rect().width, 360);
    EXPECT_FLOAT_EQ(fill->rect().height, 290);
}

// A rectangle keeps the list of its children's: one moved in, or one added later, is synced
// with its new parent at once.
TEST_F(RectTransformTest, ChildrenMovedInOrAddedLaterAreSyncedWithTheirParent) {
    GameObject* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("Panel", canvas, {}, {200, 100});
    RectTransform* other = MakeRect("Other", canvas, {}, {200, 100});
    RectTransform* knob = MakeRect("Knob", panel->gameObject(), {}, {10, 10});
    knob->SetAnchorMin({1, 1});
    knob->SetAnchorMax({1, 1});
    Step();
    other->SetSizeDelta({300, 100});  // synced while it has no children
    knob->transform()->SetParent(other->transform(), false);
    other->SetSizeDelta({400, 100});
    // The move is taken as code placing the knob: 100 - 150 from the corner, kept at 200 - 50.
    EXPECT_FLOAT_EQ(knob->transform()->localPosition().x, 150);
    auto* late = GameObject::Create("Late", other->transform())->AddComponent<RectTransform>();
    late->SetAnchorMin({0, 0});
    late->SetAnchorMax({0, 0});
    other->SetSizeDelta({500, 100});
    EXPECT_FLOAT_EQ(late->transform()->localPosition().x, -250);
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    GameObject* canvas = MakeCanvas();
    RectTransform* knob = MakeRect("Knob", canvas, {0, 0}, {50, 50});
    knob->SetPosition({400, 700, 0});  // screen pixels
    // The anchor is the screen centre (360, 640) and the scale is 1, so (400, 700) lies (40, 60)
    // away from it.
    EXPECT_EQ(knob->anchoredPosition(), Vector2(40, 60));
    knob->transform()->SetLocalPosition({-10, 5, 0});
    EXPECT_EQ(knob->anchoredPosition(), Vector2(-10, 5));
    // A later change of the parent keeps that anchored position.
    Screen::SetSize(1440, 2560);
    Step();
    EXPECT_EQ(knob->anchoredPosition(), Vector2(-10, 5));
    // The doubled screen has scale 2 and its centre at (720, 1280), so the kept (-10, 5) becomes
    // (-20, 10) in pixels.
    ExpectNear(knob->position(), {720 - 20, 1280 + 10});
}

TEST_F(RectTransformTest, EdgeOffsetsMoveOneEdgeOnly) {
    GameObject* canvas = MakeCanvas();
    RectTransform* strip = MakeRect("Strip", canvas, {}, {});
    strip->SetAnchorMin({0, 0});
    strip->SetAnchorMax({0, 1});
    strip->SetPivot({0, 0.5f});
    // The strip starts with no width and its pivot on the left edge. Setting the right edge to 800
    // and then the left to -250 must leave the right where it was, for a width of 1050.
    strip->SetOffsetMax({800, 0});
    strip->SetOffsetMin({-250, 0});
    EXPECT_EQ(strip->offsetMin(), Vector2(-250, 0));
    EXPECT_EQ(strip->offsetMax(), Vector2(800, 0));
    EXPECT_NEAR(strip->rect().width, 1050, 1e-3f);
    Vector3 c[4];
    strip->GetWorldCorners(c);
    ExpectNear(c[0], {-250, 0});
    ExpectNear(c[2], {800, 1280});
}

TEST_F(RectTransformTest, DocumentsPlaceByAnchoredPositionOrPosition) {
    // ByAnchor gives both kinds of position: x and y come from the anchored one, z from
    // "position". ByPosition has no anchored position, so its "position" is taken as an offset
    // from the default centre anchor, and Default gives neither and sits on its anchor.
    const char* doc = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "ByAnchor", "position": [0, 0, 5], "components": [
            {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "anchoredPosition": [30, -40]}]},
        {"name": "ByPosition", "position": [100, 50, 0], "components": [{"type": "RectTransform"}]},
        {"name": "Default", "components": [{"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0]}]}]}]})";
    ASSERT_TRUE(Document::LoadText(doc, "Layout.json", World::ActiveScene()));
    Step();
    // The anchor is the top left corner (0, 1280), and 40 down from it is 1240.
    ExpectNear(GameObject::Find("ByAnchor")->transform()->position(), {30, 1240});
    EXPECT_EQ(GameObject::Find("ByAnchor")->transform()->position().z, 5);
    ExpectNear(GameObject::Find("ByPosition")->transform()->position(), {460, 690});
    EXPECT_EQ(GameObject::Find("ByPosition")->GetComponent<RectTransform>()->anchoredPosition(), Vector2(100, 50));
    ExpectNear(GameObject::Find("Default")->transform()->position(), {720, 0});
}

}  // namespace
}  // namespace sk

namespace sk {
namespace {

// An expanding canvas keeps its whole reference rectangle on any screen: a portrait layout in a
// landscape window is scaled by the height, and on the reference's own shape nothing changes.
TEST_F(RectTransformTest, AnExpandingCanvasKeepsTheReferenceRectangleOnEveryScreen) {
    // The expected scale is the smaller of w / 720 and h / 1280. For 1280 x 720 these are about
    // 1.78 and 0.5625, so the height decides; for 1080 x 2400 they are 1.5 and 1.875, so the width
    // does.
    struct Case {
        int w, h;
        float scale;
    } cases[] = {{405, 720, 0.5625f}, {1080, 1920, 1.5f}, {1280, 720, 0.5625f}, {1080, 2400, 1.5f}};
    for (const Case& c : cases) {
        Canvas* canvas = MakeCanvas()->GetComponent<Canvas>();
        // A half-way match would blend the two ratios; the expected scales show that it has no say
        // while expand is set.
        canvas->matchWidthOrHeight = 0.5f;
        canvas->expand = true;
        canvas->FitToScreen(c.w, c.h);
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale) << c.w << "x" << c.h;
        // The canvas size is the screen divided by the scale, for example 720 x 1600 at 1080 x
        // 2400. The small allowance below covers rounding in that division.
        Vector2 size = canvas->rectTransform()->sizeDelta();
        EXPECT_GE(size.x + 0.01f, 720.0f);
        EXPECT_GE(size.y + 0.01f, 1280.0f);
    }
}

// A canvas told to keep to the safe area lays out above the banner's band and inside the
// platform's insets, still holding the whole reference rectangle; screen points map into it.
TEST_F(RectTransformTest, ASafeAreaCanvasKeepsClearOfTheBannerAndInsets) {
    Screen::SetBannerHeight(56);
    Screen::SetSafeInsets({10, 20, 30, 4});
    Canvas* canvas = MakeCanvas()->GetComponent<Canvas>();
    canvas->expand = true;
    canvas->safeArea = true;
    canvas->FitToScreen(405, 720);
    Rect area = Screen::SafeArea(405, 720);
    EXPECT_FLOAT_EQ(area.y, 60);
    EXPECT_FLOAT_EQ(area.height, 630);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), std::min(375 / 720.0f, 630 / 1280.0f));
    Vector3 c[4];
    canvas->rectTransform()->GetWorldCorners(c);
    EXPECT_NEAR(c[0].x, 10, 0.01f);
    EXPECT_NEAR(c[0].y, 60, 0.01f);
    EXPECT_NEAR(c[2].x, 385, 0.01f);
    EXPECT_NEAR(c[2].y, 690, 0.01f);
    Vector2 origin = canvas->ScreenToCanvasPoint(Vector2(10, 60));
    EXPECT_NEAR(origin.x, 0, 0.01f);
    EXPECT_NEAR(origin.y, 0, 0.01f);
    Vector2 top = canvas->ScreenToCanvasPoint(Vector2(385, 690));
    EXPECT_NEAR(top.x, canvas->rectTransform()->sizeDelta().x, 0.01f);
    EXPECT_GE(canvas->rectTransform()->sizeDelta().y + 0.01f, 1280.0f);
    Screen::SetBannerHeight(0);
    Screen::SetSafeInsets({});
}

}  // namespace
}  // namespace sk
