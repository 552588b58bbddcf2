// The level's pause: a state of its own that freezes every timer until the player resumes.
#include "hunt/GamePause.h"

#include "level/HuntLevelFixture.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "ui/PausePanel.h"
#include "ui/SettingsUI.h"

namespace sk::test {
namespace {

using GamePauseTest = HuntLevelFixture;

struct LevelClock {
    float gameTime, attack, found, wait;
    Vector3 creature, rig;
    Quaternion look;
};

LevelClock Read(GameManager* gm, Worm* worm) {
    return {Time::time(), worm->attactTime, worm->foundTime, gm->waitTime, worm->transform()->position(),
            gm->cameraFollow->transform()->parent()->position(), gm->cameraFollow->transform()->rotation()};
}

void ExpectSame(const LevelClock& a, const LevelClock& b) {
    EXPECT_EQ(a.gameTime, b.gameTime);
    EXPECT_EQ(a.attack, b.attack);
    EXPECT_EQ(a.found, b.found);
    EXPECT_EQ(a.wait, b.wait);
    EXPECT_EQ(a.creature, b.creature);
    EXPECT_EQ(a.rig, b.rig);
    EXPECT_EQ(a.look, b.look);
}

// Thirty seconds on the pause screen, a drag on it and an advertisement that closes (which sets
// the time scale back to 1) change nothing in the level; after the resume its clock runs again.
TEST_F(GamePauseTest, ThirtySecondsPausedChangeNoneOfTheLevelsTimers) {
    UseRegion(FloorRegion(1));
    GameManager* gm = StartSearch();
    ASSERT_NE(gm, nullptr);
    StepSeconds(1);
    ASSERT_EQ(gm->spiders.size(), 1u);
    Ref<Worm> worm = gm->spiders[0]->GetComponent<Worm>();
    ASSERT_TRUE(worm);
    auto* pause = GameObject::Find("Canvas")->GetComponentInChildren<PausePanel>(true);
    ASSERT_NE(pause, nullptr);

    pause->Pause();
    Step();
    LevelClock before = Read(gm, worm.get());
    GamePhase phase = gm->gp;
    EXPECT_TRUE(AudioListener::pause);
    Vector2 centre(Screen::width() * 0.5f, Screen::height() * 0.5f);
    input->TouchBegin(0, centre);
    for (int i = 0; i < 30; ++i) {
        input->TouchMove(0, centre + Vector2(8.0f * i, 3.0f * i));
        Step();
    }
    input->TouchEnd(0);
    Time::SetTimeScale(1);  // an advertisement closing
    StepSeconds(30);
    ExpectSame(before, Read(gm, worm.get()));
    EXPECT_EQ(gm->gp, phase);

    pause->Resume();
    EXPECT_FALSE(GamePause::paused());
    EXPECT_FALSE(AudioListener::pause);
    StepSeconds(1);
    EXPECT_NEAR(Time::time(), before.gameTime + 1, 0.05f);
    EXPECT_GT(worm->attactTime, before.attack);
}

// Leaving the window (or the app going to the background) opens the pause screen; coming back
// does not resume by itself: the player does.
TEST_F(GamePauseTest, LosingFocusOpensThePauseScreen) {
    GameManager* gm = StartSearch();
    ASSERT_NE(gm, nullptr);
    auto* pause = GameObject::Find("Canvas")->GetComponentInChildren<PausePanel>(true);
    ASSERT_NE(pause, nullptr);
    Application::SetFocused(false);
    Step();
    EXPECT_TRUE(GamePause::held(GamePause::Menu));
    EXPECT_TRUE(pause->panel->activeSelf());
    Application::SetFocused(true);
    StepSeconds(1);
    EXPECT_TRUE(GamePause::paused());
    pause->Resume();
    EXPECT_FALSE(GamePause::paused());
    EXPECT_FALSE(pause->panel->activeSelf());
}

// The settings panel holds the level while it is open, on top of (not instead of) the pause.
TEST_F(GamePauseTest, TheSettingsPanelPausesWhileOpen) {
    GameManager* gm = StartSearch();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(gm->settingsUI);
    auto* pause = GameObject::Find("Canvas")->GetComponentInChildren<PausePanel>(true);
    ASSERT_NE(pause, nullptr);

    gm->ShowSettings();
    EXPECT_TRUE(GamePause::paused());
    pause->Pause();
    gm->settingsUI->Hide();
    EXPECT_TRUE(GamePause::paused()) << "the pause screen still holds";
    pause->Resume();
    EXPECT_FALSE(GamePause::paused());

    gm->ShowSettings();
    float t = Time::time();
    StepSeconds(2);
    EXPECT_EQ(Time::time(), t);
    gm->settingsUI->Hide();
    EXPECT_FALSE(GamePause::paused());
}

}  // namespace
}  // namespace sk::test
