#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Button.h"

namespace sk {
namespace {

class ScrollRectTest : public test::UiFixture {
protected:
    // A 720 x 400 view across the screen centre with a 2000 wide strip, left edges together.
    void SetUp() override {
        UiFixture::SetUp();
        GameObject* canvas = MakeCanvas();
        Image* view = MakeImage("View", canvas, {0, 0}, {720, 400});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->vertical = false;
        content = MakeRect("Content", view->gameObject(), {}, {2000, 400});
        content->SetAnchorMin({0, 0.5f});
        content->SetAnchorMax({0, 0.5f});
        content->SetPivot({0, 0.5f});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
        Image* item = MakeImage("Item", content->gameObject(), {-700, 0}, {600, 300});  // x 0..600
        item->gameObject()->AddComponent<Button>()->onClick.AddListener([this] { ++itemClicks; });
    }

    void Drag(float fromX, float toX, int frames) {
        script->TouchBegin(0, {fromX, 640});
        Step();
        for (int i = 1; i <= frames; ++i) {
            script->TouchMove(0, {fromX + (toX - fromX) * i / frames, 640});
            Step();
        }
        script->TouchEnd(0);
        Step();
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    int itemClicks = 0;
};

TEST_F(ScrollRectTest, DragMovesTheContentThenItCoastsAndStops) {
    Drag(550, 250, 6);  // starts on the item: a drag, not a click
    EXPECT_EQ(itemClicks, 0);
    float released = content->anchoredPosition().x;
    EXPECT_LT(released, -300);  // the finger's way, and a first frame of coasting
    EXPECT_LT(scroll->velocity().x, -100);

    float previousSpeed = -scroll->velocity().x, previousX = released;
    for (int i = 0; i < 10; ++i) {
        Step();
        EXPECT_LT(content->anchoredPosition().x, previousX);  // still coasting left
        EXPECT_LT(-scroll->velocity().x, previousSpeed);      // ever slower
        previousX = content->anchoredPosition().x;
        previousSpeed = -scroll->velocity().x;
    }
    StepSeconds(10);
    EXPECT_EQ(scroll->velocity(), Vector2::zero);
    EXPECT_EQ(content->anchoredPosition().y, 0);
    float x = content->anchoredPosition().x;
    EXPECT_GE(x, -1280.01f);  // an elastic edge brings it back to the last page's end
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), -x / 1280, 1e-4f);
}

TEST_F(ScrollRectTest, ElasticEdgeSpringsBack) {
    Drag(100, 500, 8);  // pulls the strip's left edge into the view
    EXPECT_GT(content->anchoredPosition().x, 0);
    EXPECT_LT(content->anchoredPosition().x, 400);  // resisted
    StepSeconds(2);
    EXPECT_NEAR(content->anchoredPosition().x, 0, 0.5f);
}

TEST_F(ScrollRectTest, TapWithoutDragClicksTheItem) {
    Tap({150, 640});
    EXPECT_EQ(itemClicks, 1);
    scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_NEAR(content->anchoredPosition().x, -1280, 1e-3f);
}

}  // namespace
}  // namespace sk
