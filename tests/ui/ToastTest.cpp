/*
 * Puts the toast of the canvas prefab through its whole life: shown through ToastManager or
 * GameManager, then stepped through fade and hold in scene time until it hides itself. The fixture
 * spawns the canvas and keeps one pointer to the toast object, which the tests read for its text,
 * alpha and active flag. The last test skips Show and activates the object directly, to check how
 * taps behave while it is invisible.
 */
#include "ui/ToastManager.h"

#include <gtest/gtest.h>

#include "data/Messages.h"
#include "level/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/input/scripted/ScriptedInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/SceneFixture.h"
#include "ui/Toast.h"

namespace sk {
namespace {

class ToastScene : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // A failed assertion here makes gtest skip the test body, so no test runs with toast still
        // null.
        ASSERT_NE(Spawn("Prefabs/Canvas"), nullptr);
        toast = GameObject::Find("Canvas")->transform()->Find("Toast")->gameObject();
    }
    std::string ToastText() { return toast->GetComponent<Toast>()->toastText->text; }
    GameObject* toast = nullptr;
};

// Fade in 0.2 s, hold 1 s, fade out 0.2 s.
TEST_F(ToastScene, SecondShowKeepsTheTextAndTheFirstEndHidesIt) {
    ToastManager::Show(Messages::NO_ARMS, 1);
    Step();
    ToastManager::Show(Messages::NO_ARMS, 1);
    EXPECT_TRUE(toast->activeSelf());
    EXPECT_EQ(ToastText(), "Not more gun");
    // The toast lasts 1.4 s in all. At 1.3 s it is in the fade out and still active; the next 0.2
    // s go past the end.
    StepSeconds(1.3f);
    EXPECT_TRUE(toast->activeSelf());
    EXPECT_EQ(ToastText(), "Not more gun");
    StepSeconds(0.2f);
    EXPECT_FALSE(toast->activeSelf());
}

TEST_F(ToastScene, NoAdsTipIsTheToastForOneSecond) {
    GameObject* holder = GameObject::Create("Controller");
    holder->SetActive(false);  // the controller's set-up is not needed for the tip
    auto* gm = holder->AddComponent<GameManager>();
    gm->ShowNoAdTip();
    EXPECT_EQ(ToastText(), "No ads now, try later :(");
    StepSeconds(0.3f);
    // 0.3 s is past the 0.2 s fade in and inside the hold, so alpha must be full.
    EXPECT_FLOAT_EQ(toast->GetComponent<CanvasGroup>()->alpha, 1);
    StepSeconds(1.2f);
    EXPECT_FALSE(toast->activeSelf());
}

// A toast left shown at alpha 0 lies over the play buttons; taps must still reach them.
TEST_F(ToastScene, AHiddenToastLetsATapThroughToTheButtonUnderIt) {
    ScriptedInput* input = ScriptedInput::Install();
    auto* under = GameObject::Create("Under", GameObject::Find("Canvas")->transform())->AddComponent<RectTransform>();
    auto* toastRect = toast->GetComponent<RectTransform>();
    // With the same parent, anchors, position and size as the toast, the button covers the same
    // area, so a tap at the toast's centre hits both.
    under->SetAnchorMin(toastRect->anchorMin());
    under->SetAnchorMax(toastRect->anchorMax());
    under->SetAnchoredPosition(toastRect->anchoredPosition());
    under->SetSizeDelta(toastRect->sizeDelta());
    under->gameObject()->AddComponent<Image>();
    int clicks = 0;
    under->gameObject()->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    toast->SetActive(true);
    toast->transform()->SetAsLastSibling();
    // The case depends on an active toast that is still invisible; with alpha above 0 the test
    // would prove nothing.
    ASSERT_EQ(toast->GetComponent<CanvasGroup>()->alpha, 0);
    Step();

    Vector3 centre = toastRect->position();
    input->Tap(Vector2(centre.x, centre.y));
    Step(3);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace sk
