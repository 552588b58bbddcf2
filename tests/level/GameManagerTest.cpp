/*
 * Plays real scenes to check how the saved level number chooses a level, how rewards, payouts and
 * wins change the saved values, and when the game refuses to go on. Configuration and saved values
 * must be in place before StartLevel, because the choice of level is made as the scene comes up.
 * PlayerPrefs and G::dc carry state from one scene to the next, while a reload brings a new
 * manager. A test that steps past a reload therefore fetches GameManager::instance again and drops
 * its old pointer.
 */
#include "level/GameManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>

#include "creatures/Region.h"
#include "level/HotReload.h"
#include "level/HuntLevelFixture.h"
#include "level/PlaySceneFixture.h"
#include "data/G.h"
#include "ui/PlayUI.h"
#include "ui/SettlementPanel.h"
#include "ui/ShopPanel.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/io/PlayerPrefs.h"

namespace sk::test {
namespace {

// Ids run from 1 to count and every entry shares template 1, so the id alone tells the levels
// apart. The comma goes before each entry except the first: Levels(2) gives [{"id": 1, "levelId":
// 1},{"id": 2, "levelId": 1}], and Levels(0) gives [].
std::string Levels(int count) {
    std::string out = "[";
    for (int id = 1; id <= count; ++id) out += Concat(id > 1 ? "," : "", R"({"id": )", id, R"(, "levelId": 1})");
    return out + "]";
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

class GameManagerTest : public PlaySceneFixture {};

TEST_F(GameManagerTest, SavedLevelPlaysItsIdElseWrapsAroundByPosition) {
    UseConfig(ConfigText({{"levels", Levels(10)}}));
    struct Case { int saved; int id; };
    // Past the last id the position is (saved - 1) % 10: 11 gives position 0, id 1, and 23 gives
    // position 2, id 3. The case 20 guards the exact multiple, where leaving out the - 1 would
    // land on id 1 instead of id 10. curLevel keeps the number as saved, without wrapping.
    for (Case c : {Case{3, 3}, Case{11, 1}, Case{20, 10}, Case{23, 3}}) {
        PlayerPrefs::SetInt("Level", c.saved);
        GameManager* gm = StartLevel();
        ASSERT_TRUE(gm) << c.saved;
        EXPECT_EQ(gm->curLevel, c.saved);
        EXPECT_EQ(gm->curLevelData.id, c.id) << c.saved;
        EXPECT_EQ(gm->gp, GamePhase::Prepare);
    }
}

TEST_F(GameManagerTest, RewardLevelIsOfferedOnceBeforeItsOrdinaryLevel) {
    UseConfig(ConfigText({{"levels", Levels(10)},
                          {"insertLevels", R"([{"id": 50, "levelId": 1, "map": 2, "Arms": 3, "level": 5}])"}}));
    PlayerPrefs::SetInt("Level", 5);
    GameManager* gm = StartLevel();
    ASSERT_TRUE(gm);
    EXPECT_EQ(gm->curLevelData.id, 50);
    EXPECT_EQ(gm->curLevelData.map, 2);
    EXPECT_EQ(gm->curLevelData.Arms, 3);
    // Rooms are the children of gameScene and map counts from 1, so map 2 is child 1.
    EXPECT_TRUE(gm->gameScene->transform()->GetChild(1)->gameObject()->activeSelf());
    EXPECT_FALSE(gm->gameScene->transform()->GetChild(0)->gameObject()->activeSelf());

    // Finishing the reward level sets its key and leaves Level at 5. That key is what makes the
    // same number lead to the ordinary level after the reload, and only finishing that one moves
    // the saved level to 6.
    gm->NextLevel();
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("reward_level5"), 1);
    Step(2);  // the reload
    gm = GameManager::instance;
    ASSERT_TRUE(gm);
    EXPECT_EQ(gm->curLevelData.id, 5);

    gm->NextLevel();
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 6);
}

TEST_F(GameManagerTest, ThePayoutButtonPressedTwiceBeforeTheReloadPaysAndAdvancesOnce) {
    UseConfig(ConfigText({{"levels", Levels(10)}, {"insertLevels", R"([{"id": 50, "levelId": 1, "level": 5}])"}}));
    PlayerPrefs::SetInt("Level", 5);
    GameManager* gm = StartLevel();
    ASSERT_TRUE(gm);
    ASSERT_TRUE(gm->playUI && gm->playUI->settlementPanel);
    SettlementPanel* panel = gm->playUI->settlementPanel.get();
    panel->money = 40;
    int before = G::dc.GetMoney();
    // No Step runs between the presses, so the reload has not happened yet and both reach the same
    // panel and manager. Paying twice would show as before + 80, and advancing twice as a saved
    // level of 6, because the second call would find the reward already taken.
    for (int press = 0; press < 2; ++press) {
        panel->AddMoney();
        gm->NextLevel();
    }
    EXPECT_EQ(G::dc.GetMoney(), before + 40);
    EXPECT_EQ(PlayerPrefs::GetInt("reward_level5"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 5) << "the ordinary level 5 comes next, not level 6";
}

TEST_F(GameManagerTest, TheSavedLevelNeverGoesDownPastItsMaximum) {
    UseConfig(ConfigText({{"levels", Levels(3)}}));
    PlayerPrefs::SetInt("Level", INT_MAX);
    GameManager* gm = StartLevel();
    ASSERT_TRUE(gm);
    // Set by hand so that AddLevel starts from the limit whatever loading made of the saved
    // number. Adding 1 to INT_MAX overflows a signed int, so the saved level has to stay where it
    // is.
    gm->curLevel = INT_MAX;
    gm->AddLevel();
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), INT_MAX);
}

TEST_F(GameManagerTest, RetryLeavesTheRewardLevelOnOffer) {
    UseConfig(ConfigText({{"levels", Levels(10)}, {"insertLevels", R"([{"id": 50, "levelId": 1, "level": 5}])"}}));
    PlayerPrefs::SetInt("Level", 5);
    GameManager* gm = StartLevel();
    ASSERT_TRUE(gm);
    gm->ReloadLevel();
    Step(2);
    ASSERT_TRUE(GameManager::instance);
    EXPECT_EQ(GameManager::instance->curLevelData.id, 50);
    // HasKey is stricter than comparing with 0: a retry must not write the key at all, since only
    // finishing the reward level uses up the offer.
    EXPECT_FALSE(PlayerPrefs::HasKey("reward_level5"));
}

TEST_F(GameManagerTest, OnlyTheFirstEndOfALevelCounts) {
    GameManager* gm = StartLevel();
    ASSERT_TRUE(gm);
    gm->GameEnd(false);
    EXPECT_EQ(gm->gp, GamePhase::GameOver);
    EXPECT_TRUE(gm->wormCamera->activeSelf());
    StepSeconds(0.5f);
    gm->GameEnd(true);
    // A win that counts leaves a delayed Victory call pending, so finding none shows that the
    // second end was dropped. The further second of stepping gives a late event time to appear
    // before the event list is checked.
    EXPECT_FALSE(gm->IsInvoking(gm, &GameManager::Victory));
    StepSeconds(1.0f);
    EXPECT_TRUE(Has(events(), "game_fail"));
    EXPECT_FALSE(Has(events(), "game_complete"));
}

TEST_F(GameManagerTest, AfterTheUnlockAdvertisementTheNextLevelOpensTheShop) {
    UseConfig(ConfigText({{"levels", Levels(10)},
                          {"insertLevels", R"([{"id": 50, "levelId": 1, "level": 5}])"},
                          {"unlockDatas", R"([{"id": 1, "typeName": "armsDatas", "typeId": 1, "order": 1, "needLevel": 2}])"}}));
    PlayerPrefs::SetInt("Level", 3);
    // The number in the key is that of the level just finished, one below the saved level: level 3
    // looks for unlock_panel_ad2, and level 5 further down for unlock_panel_ad4. The key goes back
    // to 0 when it is used, so the shop opens for it once.
    PlayerPrefs::SetInt("unlock_panel_ad2", 1);
    GameManager* gm = StartLevel();
    ASSERT_TRUE(gm);
    EXPECT_EQ(PlayerPrefs::GetInt("unlock_panel_ad2"), 0);
    EXPECT_TRUE(gm->playUI->shopPanel->panel->activeSelf());  // on the weapon unlocked at level 3

    // Arriving on a reward level leaves the key and the shop alone.
    PlayerPrefs::SetInt("Level", 5);
    PlayerPrefs::SetInt("unlock_panel_ad4", 1);
    gm = StartLevel();
    ASSERT_TRUE(gm);
    EXPECT_EQ(PlayerPrefs::GetInt("unlock_panel_ad4"), 1);
    EXPECT_FALSE(gm->playUI->shopPanel->panel->activeSelf());
}

// A template whose wave list names a wave it does not hold is not played: it would end after the
// waves it has and count as won.
TEST_F(GameManagerTest, ATemplateMissingAWaveIsNotPlayed) {
    // This text must match the list FloorRegion writes, including the comma without a space, or
    // find returns npos and replace throws. Only the list changes: the child is still called
    // Wave_1, so entry 1 names a wave that does not exist.
    const std::string waves = R"("Region_1/Wave_0","Region_1/Wave_1")";
    std::string region = FloorRegion(1, false, 2);
    region.replace(region.find(waves), waves.size(), R"("Region_1/Wave_0","Region_1/Wave_9")");
    WriteFile(root() + "/Level/Level_1.json", region);
    Resources::ClearCache();
    Debug::Capture capture;
    ASSERT_TRUE(StartLevel());
    EXPECT_TRUE(capture.Contains("Level/Level_1.json: Region_1: Region.spiderPaths[1]: no wave there"));
    EXPECT_EQ(Engine::exitCode(), 1);
    // The manager itself still comes up, which is why StartLevel succeeds above; the refusal shows
    // in the missing region and the exit code.
    EXPECT_EQ(GameManager::instance->region.get(), nullptr);
}

TEST_F(GameManagerTest, UnusableConfigurationOrLevelStopsTheGameWithOneError) {
    struct Case { std::string config; const char* fragment; };
    const Case cases[] = {
        {ConfigText({{"levels", R"([{"id": 1, "levelId": 1, "map": 4}])"}}),
         "level 1 (id 1): map 4 is not one of the 3 rooms"},
        {ConfigText({{"levels", R"([{"id": 1, "levelId": 7}])"}}),
         "level 1 (id 1): the region template \"Level/Level_7\" does not exist"},
        {ConfigText({{"levels", "[]"}}), "\"levels\" is empty"},
        {"{ not json", "game_data: not valid JSON"},
        {ConfigText({{"unlockDatas", ""}}), "game_data: the member \"unlockDatas\" is missing"},
    };
    for (const Case& c : cases) {
        UseConfig(c.config);
        Engine::Init();  // clears an earlier request to quit
        Debug::Capture capture;
        ASSERT_TRUE(LoadScene("PlayScene"));
        Step();
        EXPECT_TRUE(capture.Contains(c.fragment)) << c.fragment;
        // Exactly one error is allowed, so a failure that sets off further complaints later in
        // loading fails the test even when the expected message is among them.
        EXPECT_EQ(capture.errors().size(), 1u) << c.fragment;
        EXPECT_TRUE(Engine::quitRequested()) << c.fragment;
        EXPECT_EQ(Engine::exitCode(), 1) << "the shell learns the game could not go on: " << c.fragment;
        GameManager* gm = GameManager::instance;
        ASSERT_TRUE(gm);
        EXPECT_EQ(gm->region.get(), nullptr);
        // Refusing must leave nothing half built: no region below its parent object and no room
        // switched on.
        EXPECT_EQ(gm->regionGameObject->transform()->childCount(), 0);
        for (int i = 0; i < gm->gameScene->transform()->childCount(); ++i)
            EXPECT_FALSE(gm->gameScene->transform()->GetChild(i)->gameObject()->activeSelf());
    }
}

// Reads the database through the sqlite3 command-line tool, independently of PlayerPrefs. The
// shell sees the path in single quotes and the query in double quotes, so a query may contain
// single quotes but no double quotes. Line ends are trimmed from the end only, and the result is
// empty when the pipe cannot be opened or nothing is printed.
std::string Sqlite(const std::string& db, const std::string& query) {
    std::string command = Concat("sqlite3 '", db, "' \"", query, "\"");
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

TEST_F(GameManagerTest, WonLevelPaysAndAdvancesTheSavedLevel) {
    UseRegion(2, "Level/TestRegion");
    UseConfig(ConfigText({{"levels", R"([{"id": 1, "levelId": 2}, {"id": 2, "levelId": 2}])"}}));
    GameManager* gm = StartLevel();
    ASSERT_TRUE(gm);
    EXPECT_EQ(gm->gp, GamePhase::Prepare);
    EXPECT_EQ(gm->curLevel, 1);
    ASSERT_TRUE(gm->region);

    gm->GameStartClick();
    EXPECT_TRUE(Has(events(), "game_start"));
    Step();
    EXPECT_NE(gm->gp, GamePhase::GameOver);  // the first wave is on its way
    gm->GameEnd(true);
    EXPECT_EQ(gm->gp, GamePhase::GameOver);
    // The event comes from a delayed call, so the phase is GameOver at once but game_complete
    // needs this wait.
    StepSeconds(1.1f);
    EXPECT_TRUE(Has(events(), "game_complete"));

    gm->AddMoney(75);
    gm->NextLevel();
    Step(2);
    ASSERT_TRUE(GameManager::instance);
    EXPECT_EQ(GameManager::instance->curLevel, 2);

    PlayerPrefs::Close();  // the player quits
    // Another process reads the file, so this comes after Close and checks what really reached the
    // disk.
    std::string db = PlayerPrefs::databasePath();
    EXPECT_EQ(Sqlite(db, "SELECT value FROM prefs WHERE key='Level'"), "2");
    EXPECT_EQ(Sqlite(db, "SELECT value FROM prefs WHERE key='data_center'"), R"({"keys":["Money"],"values":[75]})");
}

TEST_F(GameManagerTest, HotReloadRestartsTheLevelWithTheNewFilesOrKeepsItOnABrokenOne) {
    UseConfig(ConfigText({{"levels", Levels(3)}}));
    PlayerPrefs::SetInt("Level", 2);
    GameManager* gm = StartLevel();
    ASSERT_TRUE(gm);
    const int rooms = gm->gameScene->transform()->childCount();
    // The Ref turns false once the manager is destroyed, which a raw pointer cannot show.
    Ref<GameManager> running = gm;
    struct Broken { const char* file; const char* text; };
    // The first text breaks off in the middle of the JSON; the second is valid JSON with a number
    // where the list belongs. Both must be refused before the running level is touched.
    for (Broken b : {Broken{"/Level/Level_1.json", "{\"objects\": [{\"name\": "}, Broken{"/game_data.json", "{\"levels\": 3}"}}) {
        WriteFile(root() + b.file, b.text);
        Debug::Capture capture;
        EXPECT_FALSE(HotReload::Run(2, rooms)) << b.file;
        ASSERT_EQ(capture.errors().size(), 1u) << b.file;
        EXPECT_NE(capture.errors()[0].find(Concat("hot reload: ", b.file + 1, ": ")), std::string::npos)
            << capture.errors()[0];
        Step(2);
        EXPECT_TRUE(running) << b.file << ": the running level must go on";
        // Both files are restored on each pass, so the next broken file is the only one wrong.
        WriteFile(root() + "/Level/Level_1.json", kRegionTemplate);
        UseConfig(ConfigText({{"levels", Levels(3)}}));
    }

    UseConfig(ConfigText({{"levels", Levels(4)}}));
    EXPECT_TRUE(HotReload::Run(2, rooms));
    Step(2);
    EXPECT_FALSE(running);
    ASSERT_TRUE(GameManager::instance);
    EXPECT_EQ(GameManager::instance->curLevel, 2);
    // Going from 3 to 4 levels proves that the new file was read, while the saved level stays 2
    // because a hot reload restarts and does not advance.
    EXPECT_EQ(G::dc.gd->levels.size(), 4u);
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 2);
}

}  // namespace
}  // namespace sk::test
