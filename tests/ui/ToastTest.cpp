#include "ui/ToastManager.h"

#include <gtest/gtest.h>

#include "data/Messages.h"
#include "level/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "support/SceneFixture.h"
#include "ui/Toast.h"

namespace sk {
namespace {

class ToastScene : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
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
    EXPECT_FLOAT_EQ(toast->GetComponent<CanvasGroup>()->alpha, 1);
    StepSeconds(1.2f);
    EXPECT_FALSE(toast->activeSelf());
}

}  // namespace
}  // namespace sk
