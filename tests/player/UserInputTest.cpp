/*
 * Feeds scripted mouse and touch input to the per-frame poll and compares the callbacks it makes,
 * recorded as lines of text in order. Input is queued first, then Frame advances the engine and
 * polls once, so every expected list depends on where the Frame calls stand. Two further tests
 * leave the poll aside and call the joystick panel and the walking component directly.
 */
#include "player/UserInput.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Text.h"
#include "platform/input/scripted/ScriptedInput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerMove.h"
#include "player/RockerPanel.h"
#include "support/SceneFixture.h"

namespace sk::test {
namespace {

// A 200 x 200 widget in the bottom-left corner of the screen; the poll runs once per frame.
class UserInputTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        input = ScriptedInput::Install();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject* widget = GameObject::Create("Widget", canvas->transform());
        auto* rect = widget->AddComponent<RectTransform>();
        rect->SetAnchorMin(Vector2(0, 0));
        rect->SetAnchorMax(Vector2(0, 0));
        rect->SetSizeDelta(Vector2(200, 200));
        // Anchored to the corner and centred on (100, 100), the widget covers 0 to 200 on both
        // axes. Presses at (100, 100) are on it, those at (400, 600) are off it.
        rect->SetAnchoredPosition(Vector2(100, 100));
        widget->AddComponent<Image>();
        poll.emplace(Record("start"), Record("move"), Record("stationary"), Record("end"));
        Frame();
    }

    // The label is captured by value because the callback outlives this call. An entry reads like
    // "start 400,600".
    UserInput::Callback Record(std::string what) {
        return [this, what](Vector2 p) { events.push_back(Concat(what, " ", p.x, ",", p.y)); };
    }
    void Frame() {
        // The engine must tick before the poll, so that input queued by the test is seen in the
        // same frame.
        Step();
        poll->UserControl();
    }

    ScriptedInput* input = nullptr;
    // Optional because the poll takes its callbacks on construction and is only built in SetUp.
    std::optional<UserInput> poll;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(UserInputTest, FirstFrameOfAPressStartsThenMovesOrRests) {
    // Moving there beforehand makes the pointer rest in the press frame, which therefore gives
    // "start" and then "stationary" rather than "move".
    input->MouseMove(Vector2(400, 600));
    Frame();
    input->MouseDown(Vector2(400, 600));
    Frame();
    input->MouseMove(Vector2(430, 600));
    Frame();
    input->MouseUp();
    Frame();
    EXPECT_EQ(events, (Events{"start 400,600", "stationary 400,600", "move 430,600", "end 430,600"}));
}

TEST_F(UserInputTest, PressesOverWidgetsAreDropped) {
    // Begins over the widget and stays there: nothing at all.
    input->MouseDown(Vector2(100, 100));
    Frame();
    input->MouseMove(Vector2(150, 120));
    Frame();
    input->MouseUp();
    Frame();
    EXPECT_TRUE(events.empty());

    // Begins on the scene and ends over the widget: no end, so the next press has no start.
    input->MouseDown(Vector2(400, 600));
    Frame();
    // The drag onto the widget is dropped too: the expected list has no move to 100,100.
    input->MouseMove(Vector2(100, 100));
    Frame();
    input->MouseUp();
    Frame();
    EXPECT_TRUE(poll->moving);
    input->MouseDown(Vector2(500, 700));
    Frame();
    input->MouseUp();
    Frame();
    // The pointer jumped from the widget to the press point: the first frame is a move.
    EXPECT_EQ(events, (Events{"start 400,600", "move 400,600", "move 500,700", "end 500,700"}));
}

TEST_F(UserInputTest, OnlyTheFirstFingerCountsAndACancelDeliversNoEnd) {
    // The first finger is on the widget, so nothing is delivered, not even for the second finger,
    // which begins and moves on the open scene.
    input->TouchBegin(0, Vector2(100, 100));  // on the widget
    input->TouchBegin(1, Vector2(400, 600));
    Frame();
    input->TouchMove(1, Vector2(420, 600));
    Frame();
    input->TouchEnd(0);
    input->TouchEnd(1);
    Frame();
    EXPECT_TRUE(events.empty());

    input->TouchBegin(2, Vector2(400, 600));
    Frame();
    input->TouchCancel(2);
    Frame();
    // Unlike the mouse press, a touch's first frame gives only "start", with no "stationary" after
    // it.
    EXPECT_EQ(events, (Events{"start 400,600"}));
}

TEST_F(UserInputTest, JoystickKnobIsPulledInToAFixedLength) {
    GameObject* ring = GameObject::Create("Ring", GameObject::Find("Canvas")->transform());
    auto* ringRect = ring->AddComponent<RectTransform>();
    ringRect->SetSizeDelta(Vector2(300, 300));
    GameObject* knob = GameObject::Create("Knob", ring->transform());
    auto* knobRect = knob->AddComponent<RectTransform>();
    auto* rocker = ring->AddComponent<RockerPanel>();
    rocker->rockerBg = ringRect;
    rocker->rocker = knobRect;
    // The radius, half the ring's width of 300, is read only after a frame has run.
    Step();
    ASSERT_FLOAT_EQ(rocker->radius, 150);
    struct Case {
        float out, expected;
    };
    // The knob is left alone at 120 but pulled in to 100 at 150 and beyond, so the length it is
    // pulled to is shorter than the radius that triggers the pull.
    for (Case c : {Case{150, 100}, Case{160, 100}, Case{120, 120}}) {
        knobRect->SetAnchoredPosition(Vector2(0, c.out));
        rocker->Limit(knob);
        EXPECT_NEAR(knobRect->anchoredPosition().magnitude(), c.expected, 1e-3f) << c.out;
    }
}

TEST_F(UserInputTest, WalkingStepUsesTheInnerSpeedUpToTheRadius) {
    auto* walker = GameObject::Create("Walker")->AddComponent<PlayerMove>();
    walker->speedCircleIn = 1;
    walker->speedCircleOut = 3;
    Step();
    struct Case {
        float drag, speed;
    };
    // A drag of exactly 100 still uses the inner speed and 101 the outer one. One step covers the
    // speed times 0.02, which gives 0.02 and 0.06.
    for (Case c : {Case{100, 1}, Case{101, 3}}) {
        Vector3 before = walker->transform()->position();
        walker->ControlStart(Vector2(0, 0));
        walker->ControlMove(Vector2(0, c.drag));  // screen up is world forward
        // The offset returning to zero marks the step as taken, so the position is read after one
        // step only.
        StepUntil([&] { return walker->playerOffsets == Vector3::zero; }, 1);
        Vector3 step = walker->transform()->position() - before;
        EXPECT_NEAR(step.z, c.speed * 0.02f, 1e-5f) << c.drag;
        EXPECT_NEAR(step.x, 0, 1e-6f);
    }
}

}  // namespace
}  // namespace sk::test
