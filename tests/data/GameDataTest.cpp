/*
 * Checks how the configuration text becomes GameData, and what DataCenter::Load does when that
 * text cannot be used. The first group passes text straight to ReadConfig, replacing single
 * sections of the default ConfigText, and looks at the derived tables: maps by id, the sorted
 * unlock list and the lookups by level. The second group goes through a real file and the resource
 * cache, so it must clear that cache whenever the file changes. The maps and the sorted list are
 * expected to point into the record arrays, not to hold copies.
 */
#include "data/GameData.h"

#include <gtest/gtest.h>

#include "data/ConfigText.h"
#include "data/DataCenter.h"
#include "platform/core/Debug.h"
#include "platform/io/Resources.h"
#include "support/EngineFixture.h"

namespace sk::test {
namespace {

// Reduces the list to its ids in sequence, so that one comparison checks both which entries are
// present and their order.
std::vector<int> Ids(const std::vector<UnlockData*>& list) {
    std::vector<int> ids;
    for (const UnlockData* e : list) ids.push_back(e->id);
    return ids;
}

TEST(GameDataTest, UnlockListIsSortedByOrderThenIdAndTrackLevelsAccumulate) {
    auto gd = ReadConfig(ConfigText({{"unlockDatas", R"([
        {"id": 7, "order": 2, "needLevel": 1},
        {"id": 9, "order": 0, "level": 42},
        {"id": 3, "order": 1, "needLevel": 5},
        {"id": 4, "order": -1, "level": 11},
        {"id": 1, "order": 1, "needLevel": 2}])"}}));
    ASSERT_TRUE(gd);
    EXPECT_EQ(Ids(gd->unlockDataList), (std::vector<int>{4, 9, 1, 3, 7}));
    // The running level starts at 1 and grows by each needLevel in sorted order, not file order:
    // id 1 gets 1 + 2 = 3, id 3 gets 3 + 5 = 8, id 7 gets 8 + 1 = 9. Ids 4 and 9 keep the level
    // written in the file and do not move the sum.
    EXPECT_EQ(gd->unlockDatasDict.Find(1)->level, 3);
    EXPECT_EQ(gd->unlockDatasDict.Find(3)->level, 8);
    EXPECT_EQ(gd->unlockDatasDict.Find(7)->level, 9);
    EXPECT_EQ(gd->unlockDatasDict.Find(4)->level, 11);
    EXPECT_EQ(gd->unlockDatasDict.Find(9)->level, 42);
    // One record behind the array, the map and the sorted list.
    EXPECT_EQ(gd->unlockDatasDict.Find(7), &gd->unlockDatas[0]);
    EXPECT_EQ(gd->unlockDataList[4], &gd->unlockDatas[0]);
}

TEST(GameDataTest, UnlockListGivenByTheFileIsSortedInWithTheEntries) {
    auto gd = ReadConfig(ConfigText({{"unlockDatas", R"([{"id": 2, "order": 1, "needLevel": 3}])"},
                                     {"unlockDataList", R"([{"id": 1, "order": 0}])"}}));
    ASSERT_TRUE(gd);
    EXPECT_EQ(Ids(gd->unlockDataList), (std::vector<int>{1, 2}));
    // The entry from the ready-made list sorts first but adds nothing, so this is 1 + 3.
    EXPECT_EQ(gd->unlockDatasDict.Find(2)->level, 4);
}

TEST(GameDataTest, RewardLevelsAreFoundInFileOrder) {
    auto gd = ReadConfig(ConfigText({{"insertLevels", R"([
        {"id": 20, "levelId": 7, "map": 2, "Arms": 3, "spiderCount": 4, "AtkTime": 2, "level": 5},
        {"id": 10, "levelId": 8, "map": 3, "Arms": 4, "level": 5}])"}}));
    ASSERT_TRUE(gd);
    EXPECT_TRUE(gd->IsRewardLevel(5));
    EXPECT_FALSE(gd->IsRewardLevel(6));
    // Both records carry level 5. The one written first wins, although its id 20 is the larger.
    LevelData reward = gd->GetRewardLevel(5);
    EXPECT_EQ(reward.id, 20);
    EXPECT_EQ(reward.levelId, 7);
    EXPECT_EQ(reward.map, 2);
    EXPECT_EQ(reward.Arms, 3);
    EXPECT_EQ(reward.spiderCount, 1);  // not copied
    EXPECT_EQ(reward.AtkTime, 15);

    // A level without a reward gives a default record, not an error, so a caller has to ask
    // IsRewardLevel to tell the two apart.
    LevelData none = gd->GetRewardLevel(6);
    EXPECT_EQ(none.id, 0);
    EXPECT_EQ(none.levelId, 0);
    EXPECT_EQ(none.map, 1);
    EXPECT_EQ(none.Arms, 1);
}

TEST(GameDataTest, LevelsByIdInTheMapAndByPositionInGetLevelData) {
    auto gd = ReadConfig(ConfigText({{"levels", R"([{"id": 5, "levelId": 50}, {"id": 1, "levelId": 10}])"}}));
    ASSERT_TRUE(gd);
    // The map goes by id while GetLevelData counts positions from 1. Here they disagree on
    // purpose: id 1 is the second record (levelId 10), position 1 is the first (levelId 50).
    EXPECT_EQ(gd->levelDict.Find(1)->levelId, 10);
    EXPECT_EQ(gd->GetLevelData(1).levelId, 50);
    EXPECT_EQ(gd->GetLevelData(3).levelId, 0);  // past the table: defaults
    EXPECT_EQ(gd->GetLevelData(3).map, 1);
    EXPECT_EQ(gd->GetLevelData(0).levelId, 0);
}

TEST(GameDataTest, LaterRecordWithTheSameIdReplacesTheEarlierInPlace) {
    auto gd = ReadConfig(ConfigText({{"insertLevels", R"([
        {"id": 1, "levelId": 1, "level": 3}, {"id": 2, "levelId": 2, "level": 3}, {"id": 1, "levelId": 9, "level": 3}])"}}));
    ASSERT_TRUE(gd);
    // Three records but two ids, so the map holds two.
    EXPECT_EQ(gd->insertLevelsDict.size(), 2u);
    EXPECT_EQ(gd->GetRewardLevel(3).levelId, 9);  // id 1 keeps its first place with the later record
}

TEST(GameDataTest, MaxRetryAdSeqId) {
    struct Case { const char* seq; int expected; };
    // The largest value stands in the middle, so neither the first nor the last element would
    // pass. An empty list gives 0.
    for (Case c : {Case{"[3, 9, 2]", 9}, Case{"[]", 0}}) {
        auto gd = ReadConfig(ConfigText({{"adsConfig", std::string(R"({"retryAdSeq": )") + c.seq + "}"}}));
        ASSERT_TRUE(gd);
        EXPECT_EQ(gd->maxRetryAdSeqId, c.expected) << c.seq;
    }
}

TEST(GameDataTest, LevelProgressTakesTheFirstCoveringSegment) {
    auto gd = ReadConfig(ConfigText({{"levelProcesseDatas", R"([
        {"id": 1, "startLevel": 1, "endLevel": 10, "sceneId": [1, 2]},
        {"id": 2, "startLevel": 5, "endLevel": 20, "sceneId": [2, 3]}])"}}));
    ASSERT_TRUE(gd);
    // Levels 5 to 10 lie in both segments and go to the first. Both ends are inclusive, so 10
    // still belongs to id 1 and 11 is the first level of id 2 alone. Outside every segment the
    // result is null, which callers must check.
    ASSERT_TRUE(gd->GetLevelProgress(7));
    EXPECT_EQ(gd->GetLevelProgress(7)->id, 1);
    EXPECT_EQ(gd->GetLevelProgress(10)->id, 1);
    EXPECT_EQ(gd->GetLevelProgress(11)->id, 2);
    EXPECT_EQ(gd->GetLevelProgress(21), nullptr);
    EXPECT_EQ(gd->GetLevelProgress(0), nullptr);
}

TEST(GameDataTest, RecordDefaultsHoldForMembersTheFileLeavesOut) {
    // shopGain has to be given, since a file without it fails the load; the other members of
    // userControl fall back to their defaults.
    auto gd = ReadConfig(ConfigText({{"userControl", R"({"shopGain": [5]})"}}));
    ASSERT_TRUE(gd);
    EXPECT_EQ(gd->userControl.money, (std::vector<int>{50, 100}));
    EXPECT_EQ(gd->userControl.shopSpend, (std::vector<int>{900}));
    const LevelData& level = gd->levels[0];
    EXPECT_EQ(level.map, 1);
    EXPECT_EQ(level.Arms, 1);
    EXPECT_EQ(level.spiderCount, 1);
    EXPECT_EQ(level.AtkTime, 15);
}

// The save store's Load over a configuration file that cannot be used.
class GameDataFileTest : public TempAssetsFixture {};

TEST_F(GameDataFileTest, UnusableConfigurationFailsTheLoadWithOneErrorNamingIt) {
    // Without a text no file is written at all. The fragment must occur in the one error that the
    // load reports.
    struct Case { const char* what; std::optional<std::string> text; const char* fragment; };
    // A required member is named by its full path even when the object around it is absent:
    // without userControl the error speaks of userControl.shopGain. The id 4294967297 is 2^32 + 1,
    // which would turn into a valid-looking 1 if it were simply cut to 32 bits.
    const Case cases[] = {
        {"missing resource", std::nullopt, "the resource is missing"},
        {"not JSON", std::string("{\"levels\": [ oops"), "not valid JSON"},
        {"not an object", std::string("[1, 2]"), "expected an object"},
        {"levels left out", ConfigText({{"levels", ""}}), "\"levels\" is missing"},
        {"retryAdSeq left out", ConfigText({{"adsConfig", R"({"interstitialLevel": 2})"}}), "\"adsConfig.retryAdSeq\""},
        {"sceneDatas left out", ConfigText({{"sceneDatas", ""}}), "\"sceneDatas\" is missing"},
        {"shopGain left out", ConfigText({{"userControl", R"({"shopSpend": [10]})"}}), "\"userControl.shopGain\""},
        {"userControl left out", ConfigText({{"userControl", ""}}), "\"userControl.shopGain\""},
        {"beyond 32 bits", ConfigText({{"levels", R"([{"id": 1, "spiderCount": 1e10}])"}}), "levels[0].spiderCount"},
        {"beyond 32 bits, integer", ConfigText({{"levels", R"([{"id": 4294967297}])"}}), "32-bit"},
        {"wrong type", ConfigText({{"levels", R"([{"id": "one"}])"}}), "levels[0].id"},
        {"nested too deep", ConfigText({{"levels", std::string(100000, '[') + std::string(100000, ']')}}),
         "nested deeper than 128 levels"},
    };
    for (const Case& c : cases) {
        // Each case starts with no file and an empty cache; otherwise the text of the case before
        // could answer for it.
        std::filesystem::remove(root_ + "/game_data.json");
        if (c.text) WriteFile(root_ + "/game_data.json", *c.text);
        Resources::ClearCache();
        Debug::Capture capture;
        DataCenter dc;
        EXPECT_FALSE(dc.Load()) << c.what;
        // Stops the test here, because the next lines index the first error.
        ASSERT_EQ(capture.errors().size(), 1u) << c.what;
        EXPECT_NE(capture.errors()[0].find("game_data"), std::string::npos) << capture.errors()[0];
        EXPECT_NE(capture.errors()[0].find(c.fragment), std::string::npos) << capture.errors()[0];
        // A failed load still leaves a gd that can be dereferenced, with no levels in it.
        EXPECT_TRUE(dc.gd->levels.empty()) << c.what;
    }
}

TEST_F(GameDataFileTest, EmptyOptionalArraysAreAccepted) {
    WriteFile(root_ + "/game_data.json", ConfigText());
    Resources::ClearCache();
    Debug::Capture capture;
    DataCenter dc;
    EXPECT_TRUE(dc.Load());
    EXPECT_TRUE(capture.errors().empty());
    // Compares addresses: the map must lead to the record in the array itself, so a change to one
    // is seen through the other.
    EXPECT_EQ(dc.gd->levelDict.Find(1), &dc.gd->levels[0]);
}

}  // namespace
}  // namespace sk::test
