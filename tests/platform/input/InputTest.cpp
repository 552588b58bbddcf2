/*
 * Feeds made-up input to the engine and checks what game code reads from Input in each frame. Most
 * tests queue events on a ScriptedInput and call Step, which turns them into the state for that
 * frame; the last one sends SDL finger events through SdlInput instead. Touches, mouse buttons,
 * keys and axes are covered, above all the changes that last for one frame. The screen size set in
 * SetUp matters to the SDL test, where positions are worked out from it.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/input/scripted/ScriptedInput.h"
#include "platform/input/sdl/SdlInput.h"
#include "support/EngineFixture.h"

namespace sk {
namespace {

class InputTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetSize(720, 1280);
        script = ScriptedInput::Install();
    }
    void TearDown() override {
        // Input is static and outlives a test, so it is reset here before the engine is torn down.
        Input::Reset();
        EngineFixture::TearDown();
    }
    ScriptedInput* script = nullptr;
};

TEST_F(InputTest, TouchPhasesOverFrames) {
    script->TouchBegin(0, {100, 200});
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 200));

    Step();  // held still
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    script->TouchMove(0, {110, 195});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The motion since the last frame: 110 - 100 and 195 - 200.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, -5));

    script->TouchEnd(0);
    Step();
    // A lifted finger is still listed for one frame, with phase Ended and its last position, so
    // that code which polls can see the release. It is gone the frame after.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(110, 195));

    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, PressAndReleaseInOneFrameAreSpreadOverTwo) {
    // Tap and the mouse pair both put a press and a release ahead of a single Step. If both took
    // effect in one frame, polling code could miss the press, so the release waits for the next
    // frame.
    script->Tap({50, 60}, 3);
    script->MouseDown({10, 20});
    script->MouseUp();
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 20, 0));

    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, FingersKeepTheirIdsAndMultiTouchCanBeOff) {
    script->TouchBegin(0, {10, 10});
    script->TouchBegin(1, {20, 20});
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);

    // The cancelled touch keeps index 0 for one more frame. Then finger 1 moves from index 1 to
    // index 0 but keeps its fingerId, so a finger must be followed by its id and not by its index.
    script->TouchCancel(0);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);

    Input::SetMultiTouchEnabled(false);
    // With multi-touch off, a second finger is ignored while one is down, and the first stays as
    // it was.
    script->TouchBegin(2, {30, 30});
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    // The switch is static, so it is turned on again at the end.
    Input::SetMultiTouchEnabled(true);
}

TEST_F(InputTest, KeysAndSmoothedAxes) {
    script->KeyDown(KeyCode::RightArrow);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::RightArrow));
    EXPECT_TRUE(Input::GetKey(KeyCode::RightArrow));
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    // The axis moves toward its raw value at 3 per second, so one frame of 1/60 s brings it to
    // 0.05.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 3.0f * kDt, 1e-6f);

    Step(30);  // half a second: 3 per second reaches 1 and stays there
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::RightArrow));
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);

    // Reversing snaps through 0 at once.
    script->KeyUp(KeyCode::RightArrow);
    script->KeyDown(KeyCode::A);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::RightArrow));
    // Without the snap the axis would only have come down from 1 to 0.95. It starts again from 0
    // and moves one frame the other way.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -3.0f * kDt, 1e-6f);

    // Let go: back to rest at 3 per second.
    script->KeyUp(KeyCode::A);
    // One frame is enough to return from -0.05; the rest show that the axis stops at exactly 0 and
    // does not swing past it.
    Step(10);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

TEST_F(InputTest, MouseAxesAreThisFramesMotion) {
    // Sets a known starting point, so that the next move is a difference of (30, -20). The axes
    // give a tenth of that, 3 and -2.
    script->MouseMove({100, 100});
    Step();
    script->MouseMove({130, 80});
    Step();
    EXPECT_NEAR(Input::GetAxis("Mouse X"), 3.0f, 1e-5f);
    EXPECT_NEAR(Input::GetAxis("Mouse Y"), -2.0f, 1e-5f);
    Step();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);

    Debug::Capture capture;
    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
    // Asking twice for an unknown axis gives 0 both times but a single error, so a call made in
    // each frame does not flood the log.
    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
    EXPECT_EQ(capture.errors().size(), 1u);
}

// SDL gives finger positions as fractions of the window from 0 to 1, with y counted from the top.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST_F(InputTest, SdlFingersBecomeTouchesFromTheBottomLeft) {
    SdlInput* sdl = SdlInput::Install();
    sdl->HandleEvent(Finger(SDL_FINGERDOWN, 1001, 0.25f, 0.25f));
    sdl->HandleEvent(Finger(SDL_FINGERDOWN, 2002, 0.5f, 1.0f));
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // 0.25 of the width 720 is 180. Input counts y from the bottom, so 0.25 from the top is 0.75
    // of the height 1280, or 960. The second finger, at y 1.0, lands on 0.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(180, 960));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(360, 0));

    sdl->HandleEvent(Finger(SDL_FINGERUP, 1001, 0.25f, 0.25f));
    // The first frame reports the touch as Ended and the second drops it, which frees id 0 for the
    // next finger.
    Step(2);
    sdl->HandleEvent(Finger(SDL_FINGERDOWN, 3003, 0, 0));
    Step();
    // The new finger is listed after the one still held, so index 1 has id 0: the order in the
    // list is not the order of ids.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);  // the freed id is reused
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(0, 1280));
}

}  // namespace
}  // namespace sk
