#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"

namespace sk {
namespace {

class SliderTest : public test::UiFixture {};

// A 400 wide slider across the screen centre (x 160..560) with a fill that stretches to the value.
TEST_F(SliderTest, PressAndDragSetTheValue) {
    Image* track = MakeImage("Slider", MakeCanvas(), {0, 0}, {400, 40});
    RectTransform* fill = MakeRect("Fill", track->gameObject(), {}, {});
    auto* slider = track->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill;
    slider->maxValue = 30;
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    slider->SetValue(15);
    slider->SetValue(15);  // unchanged: no listener call
    slider->SetValue(99);  // clamped
    EXPECT_EQ(heard, (std::vector<float>{15, 30}));
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 1);

    script->TouchBegin(0, {260, 640});  // a quarter along
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.25f);
    script->TouchMove(0, {460, 700});  // dragged to three quarters, off the track vertically
    Step();
    script->TouchEnd(0);
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 22.5f);

    slider->wholeNumbers = true;
    slider->SetValue(7.4f);
    EXPECT_FLOAT_EQ(slider->value(), 7);
}

}  // namespace
}  // namespace sk
