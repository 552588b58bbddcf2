// The debug panel: stored camera settings on the first frame, the level and camera controls,
// the keys.
#include "ui/GM.h"

#include "camera/CameraFollow.h"
#include "level/GameManager.h"
#include "platform/input/Cursor.h"
#include "platform/input/Input.h"
#include "platform/input/scripted/ScriptedInput.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/Player.h"
#include "player/arms/Arms.h"
#include "ui/PanelsFixture.h"

namespace sk::test {
namespace {

// Each test reaches the debug panel through the HUD of a real play scene, so what the panel
// applies can be read back from the level's own camera and player.
class GMTest : public PanelsFixture {
protected:
    // Starts the level and runs one frame, so the panel has done its first-frame work before a
    // test looks at it. Preferences a test wants applied must be written before this call. Gives
    // null when the level did not start, which is why callers assert on the result.
    GM* Panel(int level = 2) {
        if (!Play(level)) return nullptr;  // 40 levels
        Step();
        return hud->GM.get();
    }
    // The search takes in inactive children too, and looks the camera up afresh on each call.
    float Fov() { return GameManager::instance->cameraFollow->GetComponentInChildren<Camera>(true)->fieldOfView; }
};

TEST_F(GMTest, AFirstStartOnAPhoneUsesTheDefaults) {
    GM* gm = Panel();
    ASSERT_NE(gm, nullptr);
    CameraFollow* follow = GameManager::instance->cameraFollow.get();
    EXPECT_FLOAT_EQ(follow->moveXSpeed, 7);
    EXPECT_FLOAT_EQ(follow->moveYSpeed, 7);
    EXPECT_FLOAT_EQ(Fov(), 80);
    EXPECT_FLOAT_EQ(follow->moveSpeedPC, 2);
    // With nothing stored the label reads 4 while the camera keeps a speed of 2. The first press
    // of the plus button counts on from the label, as the controls test below shows with 4.1.
    EXPECT_EQ(gm->cameraPCMoveText->text, "4");
    EXPECT_EQ(gm->cameraMoveText->text, "相机灵敏度：7");
    EXPECT_EQ(gm->levelText->text, "Level 2");
    EXPECT_FALSE(gm->panel->activeSelf());
}

TEST_F(GMTest, StoredSettingsApplyOnTheFirstFrame) {
    // Written before Panel(), because the first frame is what reads them. The view is stored as an
    // int, the two speeds as floats.
    PlayerPrefs::SetFloat("camera_move_speed", 12.5f);
    PlayerPrefs::SetInt("camera_view", 55);
    PlayerPrefs::SetFloat("camera_move_speed_pc", 3);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_FLOAT_EQ(GameManager::instance->cameraFollow->moveXSpeed, 12.5f);
    EXPECT_FLOAT_EQ(Fov(), 55);
    EXPECT_FLOAT_EQ(GameManager::instance->cameraFollow->moveSpeedPC, 3);
}

TEST_F(GMTest, TheLevelSliderAndButtonsPickTheLevelToJumpTo) {
    GM* gm = Panel();
    ASSERT_NE(gm, nullptr);
    struct Case {
        float value;
        // The slider covers the 40 configured levels: 0.5 * 40 = 20, while 0.01 * 40 = 0.4 still
        // gives level 1, the lowest.
        const char* level;
    } cases[] = {{0.5f, "20"}, {0.01f, "1"}};
    for (const Case& c : cases) {
        gm->levelSlider->SetValue(c.value);
        EXPECT_EQ(gm->levelText->text, std::string("Level ") + c.level);
        EXPECT_EQ(gm->levelText2->text, std::string("前往Level ") + c.level);
    }
    // Level 1 is the floor, so this press changes nothing and the two that follow count 2, then 3.
    gm->ReduceLevelButton();
    EXPECT_EQ(gm->levelText->text, "Level 1");
    gm->AddLevelButton();
    gm->AddLevelButton();
    EXPECT_EQ(gm->levelText2->text, "前往Level 3");

    // The label is overwritten by hand, after the buttons had reached 3. That 1 is stored, not 3,
    // shows that the jump takes its number from the label and raises 0 to 1.
    gm->levelText->SetText("Level 0");
    gm->DetermineLevelButton();
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 0), 1);
    Step();
    EXPECT_NE(GameManager::instance.get(), nullptr);
    EXPECT_EQ(GameManager::instance->curLevel, 1);  // set up again at once
}

TEST_F(GMTest, CameraControlsStoreWhatTheyApply) {
    GM* gm = Panel();
    ASSERT_NE(gm, nullptr);
    gm->AddCameraMoveSpeed();
    EXPECT_NEAR(PlayerPrefs::GetFloat("camera_move_speed", 0), 7.1f, 1e-4f);
    EXPECT_NEAR(GameManager::instance->cameraFollow->moveYSpeed, 7.1f, 1e-4f);
    // The slider at 1 followed by one more step up ends at 30 exactly, so the step does not carry
    // the speed past that value.
    gm->cameraMoveSlider->SetValue(1);
    gm->AddCameraMoveSpeed();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("camera_move_speed", 0), 30);

    // The view is also counted from its label. At 1 a step down leaves both the label and the
    // camera at 1; the step up then stores 2.
    gm->cameraView->SetText("1");
    gm->ReduceCameraView();
    EXPECT_EQ(gm->cameraView->text, "1");
    EXPECT_FLOAT_EQ(Fov(), 1);
    gm->AddCameraView();
    EXPECT_EQ(PlayerPrefs::GetInt("camera_view", 0), 2);

    gm->AddCameraPCSpeed();
    EXPECT_EQ(gm->cameraPCMoveText->text, "4.1");
    EXPECT_NEAR(GameManager::instance->cameraFollow->moveSpeedPC, 4.1f, 1e-4f);
}

TEST_F(GMTest, KeysToggleThePanelAndPickWeapons) {
    GM* gm = Panel();
    ASSERT_NE(gm, nullptr);
    // Uses the scripted input when it is already the backend, and installs one otherwise.
    auto* input = dynamic_cast<ScriptedInput*>(Input::backend());
    if (!input) input = ScriptedInput::Install();
    input->KeyDown(KeyCode::Escape);
    Step();
    input->KeyUp(KeyCode::Escape);
    EXPECT_TRUE(gm->panel->activeSelf());

    // Key 5 asks for weapon 8, the rocket launcher: it goes into the hand, the darts leave it.
    Player* player = GameManager::instance->player.get();
    // Weapon ids count from 1 and the array from 0, so weapon 8 sits at index 7 and the array
    // needs at least eight entries.
    ASSERT_GE(player->ArmsArray.size(), 8u);
    Arms* before = player->arms();
    // Capturing starts before the key goes down, so that anything logged during the switch would
    // be seen.
    Debug::Capture log;
    input->KeyDown(KeyCode::Alpha5);
    Step();
    input->KeyUp(KeyCode::Alpha5);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(player->arms(), player->ArmsArray[7].get());
    EXPECT_TRUE(player->ArmsArray[7]->gameObject()->activeSelf());
    if (before && before != player->arms()) {
        EXPECT_FALSE(before->gameObject()->activeSelf());
    }
}

TEST_F(GMTest, OnAComputerTheCursorIsLockedWhilePlayingWithThePanelHidden) {
    GM* gm = Panel();
    ASSERT_NE(gm, nullptr);
    GameManager* level = GameManager::instance.get();
    // Set by hand after the first frame; the loop's Step() lets the panel act on it.
    level->gameType = GameType::PC;
    struct Case {
        GamePhase phase;
        bool panelShown;
        CursorLockMode expected;
    } cases[] = {{GamePhase::Start, false, CursorLockMode::Locked},
                 {GamePhase::Start, true, CursorLockMode::None},
                 {GamePhase::Prepare, false, CursorLockMode::None},
                 {GamePhase::GameOver, false, CursorLockMode::None}};
    for (const Case& c : cases) {
        level->gp = c.phase;
        gm->panel->SetActive(c.panelShown);
        Step();
        EXPECT_EQ(Cursor::lockState(), c.expected) << static_cast<int>(c.phase) << " " << c.panelShown;
    }
    // The lock state is static and outlives the scene. A failed expectation above does not stop
    // the test, so this line still runs and the next test starts with a free cursor.
    Cursor::SetLockState(CursorLockMode::None);
}

}  // namespace
}  // namespace sk::test
