/*
 * Checks how the player turns touches into aim points and how it picks its weapon. The aiming
 * tests call ControlStart and ControlMove directly with pixel positions, then read the hand's
 * attack point or the crosshair. The weapon tests put configuration, saved preferences and the
 * static override in place first, then start a level and call InitArms, whose choice they compare
 * with a slot of ArmsArray.
 */
#include "player/Player.h"

#include "level/HuntLevelFixture.h"
#include "platform/input/Screen.h"
#include "platform/io/PlayerPrefs.h"
#include "player/arms/Darts.h"
#include "player/Hand.h"

namespace sk::test {
namespace {

class PlayerTest : public ArmedLevelFixture {
protected:
    void SetUp() override {
        ArmedLevelFixture::SetUp();
        if (HasFatalFailure()) return;
        player = gm->player;
    }
    // The crosshair's world position is already in screen pixels, so dropping z is enough and no
    // camera projection is needed.
    Vector2 Crosshair() const {
        Vector3 p = player->collimator->transform()->position();
        return Vector2(p.x, p.y);
    }

    Player* player = nullptr;
};

TEST_F(PlayerTest, ClickSchemeAimsAtTheTouchAndFiresNothingWhileLoading) {
    player->ShowArms();
    player->ControlStart(Vector2(100, 200));
    EXPECT_EQ(player->playerState, PlayerState::Loading);
    EXPECT_EQ(player->hand->atkPos, Vector3(100, 200, 0));
    // A press during Loading is ignored, so the aim point of the first press stays.
    player->ControlStart(Vector2(300, 400));
    EXPECT_EQ(player->hand->atkPos, Vector3(100, 200, 0));
}

TEST_F(PlayerTest, JoystickCrosshairFollowsDragsButNotJumpsAndStaysOnScreen) {
    player->moveType = MoveType::Rocker;
    player->ShowArms();
    Step();
    ASSERT_TRUE(player->collimator->activeInHierarchy());
    Vector2 start = Crosshair();

    player->ControlStart(Vector2(100, 100));
    player->ControlMove(Vector2(100, 400));  // a 300 pixel jump: a new finger
    EXPECT_EQ(Crosshair(), start);
    // The rejected jump still became the new reference point: from 400 to 600 the crosshair moves
    // exactly 200.
    player->ControlMove(Vector2(100, 600));
    EXPECT_EQ(Crosshair(), start + Vector2(0, 200));

    // Ten drags of 200 pixels, each short enough to be followed, push the crosshair against the
    // right edge.
    for (int i = 1; i <= 10; ++i) player->ControlMove(Vector2(100 + 200 * i, 600));
    EXPECT_FLOAT_EQ(Crosshair().x, static_cast<float>(Screen::width()));
    // Shots in this scheme go to the crosshair, wherever the finger is.
    EXPECT_EQ(Vector2(player->hand->atkPos), start);
}

TEST_F(PlayerTest, RewardLevelForcesItsWeaponUntilItHasBeenPlayed) {
    // Weapon 1 is the scene's darts, weapon 2 its remote bomb.
    UseConfig(ConfigText({{"levels", R"([{"id": 1, "levelId": 1}, {"id": 2, "levelId": 1}])"},
                          {"armsDatas", R"([{"id": 1, "name": "Darts"}, {"id": 2, "name": "Other"}])"},
                          {"insertLevels", R"([{"id": 50, "levelId": 1, "Arms": 1, "level": 2}])"}}));
    PlayerPrefs::SetInt("Level", 2);
    PlayerPrefs::SetString("arms_use", "Other");
    // Unplayed, the reward level gives weapon 1, slot 0. Once played, the saved choice "Other"
    // with id 2 gives slot 1.
    for (int played : {0, 1}) {
        PlayerPrefs::SetInt("reward_level2", played);
        gm = StartLevel();
        ASSERT_NE(gm, nullptr);
        player = gm->player;
        player->InitArms();
        EXPECT_EQ(player->arms(), played ? player->ArmsArray[1].get() : player->ArmsArray[0].get()) << played;
    }
}

TEST_F(PlayerTest, AWeaponOverrideServesTheOrdinaryLevelsAndStoresNothing) {
    UseConfig(ConfigText({{"levels", R"([{"id": 1, "levelId": 1}, {"id": 2, "levelId": 1}])"},
                          {"armsDatas", R"([{"id": 1, "name": "Darts"}, {"id": 5, "name": "Kunai"}])"},
                          {"insertLevels", R"([{"id": 50, "levelId": 1, "Arms": 1, "level": 2}])"}}));
    Player::weaponOverride = "Kunai";
    for (int level : {1, 2}) {
        PlayerPrefs::SetInt("Level", level);
        gm = StartLevel();
        ASSERT_NE(gm, nullptr);
        // Kunai has id 5 and so takes slot 4 at level 1, while the reward weapon with id 1 takes
        // slot 0 at level 2.
        gm->player->InitArms();
        // The reward level at 2 keeps its own weapon.
        EXPECT_EQ(gm->player->arms(), gm->player->ArmsArray[level == 1 ? 4 : 0].get()) << level;
    }
    // The override is static and would carry over into later tests.
    Player::weaponOverride.clear();
    EXPECT_FALSE(PlayerPrefs::HasKey("arms_use"));
}

}  // namespace
}  // namespace sk::test
