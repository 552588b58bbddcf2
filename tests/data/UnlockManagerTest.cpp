/*
 * Checks the unlock track: which entry comes next for a level, how far the bar towards it is
 * filled, which entries are unlocked, and which names they show. UnlockManager works on the
 * configuration held in G::dc, so each test puts one there through UseConfig before calling it.
 * The unlocked states are static and built once from PlayerPrefs, which is why they are reset
 * after every test.
 */
#include "data/UnlockManager.h"

#include <gtest/gtest.h>

#include "data/ConfigText.h"
#include "data/G.h"
#include "platform/core/Debug.h"
#include "platform/io/PlayerPrefs.h"
#include "support/EngineFixture.h"

namespace sk::test {
namespace {

// Entries A (order 0), B (order 1, needLevel 3: level 4), C (order 2, needLevel 2: level 6).
constexpr const char* kTrack = R"([
    {"id": 30, "typeName": "sceneDatas", "typeId": 1, "order": 2, "needLevel": 2},
    {"id": 10, "typeName": "armsDatas", "typeId": 1, "order": 0},
    {"id": 20, "typeName": "wormManualDatas", "typeId": 1, "order": 1, "needLevel": 3}])";

class UnlockManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UseConfig(kTrack);
    }
    void TearDown() override {
        // While isInit stays true, InitUnlockInformation does nothing, so the next test would see
        // the states of this one.
        UnlockManager::isInit = false;
        UnlockManager::unlockDataDict.clear();
        G::dc.gd = std::make_shared<GameData>();
        EngineFixture::TearDown();
    }
    // Replaces the whole configuration, so pointers to entries taken before the call must not be
    // used after it. Each table has one record with id 1, which the typeId of the entries refers
    // to.
    void UseConfig(const std::string& unlockDatas) {
        G::dc.gd = ReadConfig(ConfigText({
            {"unlockDatas", unlockDatas},
            {"armsDatas", R"([{"id": 1, "name": "Darts", "iconName": "icon_darts", "silhouetteName": ["d0", "d1"]}])"},
            {"wormManualDatas", R"([{"id": 1, "name": "Spider", "iconName": "icon_spider"}])"},
            {"sceneDatas", R"([{"id": 1, "name": "Bedroom", "iconName": "scene_bedroom"}])"},
        }));
        ASSERT_TRUE(G::dc.gd);
    }
};

// The pair is the bar before and after playing the level. B unlocks at 4, three levels after the
// start: level 1 goes from 0 to 1/3 and level 3 from 2/3 to 1. From level 4 the bar starts over
// for C, which needs two levels.
TEST_F(UnlockManagerTest, ProgressBeforeAndAfterEachLevel) {
    struct Case { int level; float before, after; };
    for (Case c : {Case{1, 0, 1 / 3.0f}, Case{3, 2 / 3.0f, 1}, Case{4, 0, 0.5f}, Case{5, 0.5f, 1}}) {
        auto progress = UnlockManager::GetCurLevelUnlockProgress(c.level);
        ASSERT_TRUE(progress) << c.level;
        EXPECT_FLOAT_EQ((*progress)[0], c.before) << c.level;
        EXPECT_FLOAT_EQ((*progress)[1], c.after) << c.level;
    }
    Debug::Capture capture;
    // At level 6 the last entry is reached and there is nothing left to fill the bar for: the
    // result is empty and a message is logged.
    EXPECT_FALSE(UnlockManager::GetCurLevelUnlockProgress(6));
    EXPECT_TRUE(capture.Contains("没获取倒解锁进度"));
}

TEST_F(UnlockManagerTest, ProgressCountsFromLevelOneWithoutAStartEntry) {
    UseConfig(R"([{"id": 20, "typeName": "armsDatas", "typeId": 1, "order": 1, "needLevel": 3}])");
    auto progress = UnlockManager::GetCurLevelUnlockProgress(1);
    ASSERT_TRUE(progress);
    EXPECT_FLOAT_EQ((*progress)[0], 0);
    EXPECT_FLOAT_EQ((*progress)[1], 1 / 3.0f);

    // An empty track still gives a pair, unlike a track that has been completed.
    UseConfig("[]");
    progress = UnlockManager::GetCurLevelUnlockProgress(1);
    ASSERT_TRUE(progress);
    EXPECT_FLOAT_EQ((*progress)[0], 0);
    EXPECT_FLOAT_EQ((*progress)[1], 1.01f);
}

// With needLevel 0 there is no number of levels to divide by, so the bar must come out full before
// and after.
TEST_F(UnlockManagerTest, AnEntryThatNeedsNoLevelsShowsAFullBar) {
    UseConfig(R"([{"id": 20, "typeName": "armsDatas", "typeId": 1, "order": 1, "needLevel": 0}])");
    auto progress = UnlockManager::GetCurLevelUnlockProgress(0);
    ASSERT_TRUE(progress);
    EXPECT_FLOAT_EQ((*progress)[0], 1);
    EXPECT_FLOAT_EQ((*progress)[1], 1);
}

// The next entry is the first whose level lies strictly above the given one: at 3 it is B (level
// 4), at 4 already C (level 6), and at 6 there is none.
TEST_F(UnlockManagerTest, NextUnlockAheadOfALevel) {
    ASSERT_TRUE(UnlockManager::GetUnlockDataFromLevel(3));
    EXPECT_EQ(UnlockManager::GetUnlockDataFromLevel(3)->id, 20);
    EXPECT_EQ(UnlockManager::GetUnlockDataFromLevel(4)->id, 30);
    EXPECT_EQ(UnlockManager::GetUnlockDataFromLevel(6), nullptr);
    EXPECT_TRUE(UnlockManager::IsAllUnlockFromLevel(6));
    EXPECT_FALSE(UnlockManager::IsAllUnlockFromLevel(7));
}

// Entry 10 has order 0 and counts as unlocked even though its key says false; 20 follows its key,
// and 30, without a key, stays locked.
TEST_F(UnlockManagerTest, StateIsBuiltOnceFromTheKeysAndStartEntries) {
    PlayerPrefs::SetString("unlock_20", "true");
    PlayerPrefs::SetString("unlock_10", "false");
    UnlockManager::InitUnlockInformation();
    EXPECT_TRUE(UnlockManager::unlockDataDict.at(10));
    EXPECT_TRUE(UnlockManager::unlockDataDict.at(20));
    EXPECT_FALSE(UnlockManager::unlockDataDict.at(30));

    PlayerPrefs::SetString("unlock_30", "true");
    UnlockManager::InitUnlockInformation();  // only the first call of the process reads the keys
    EXPECT_FALSE(UnlockManager::unlockDataDict.at(30));

    // Unlocking changes the state in memory and the stored key together, so it needs no new
    // initialisation.
    UnlockManager::SetUnlockData(30);
    EXPECT_TRUE(UnlockManager::unlockDataDict.at(30));
    EXPECT_EQ(PlayerPrefs::GetString("unlock_30"), "true");
}

// typeName picks the table and typeId the record in it. Asking for a record type that does not
// belong to the entry's table gives null rather than a record of another kind.
TEST_F(UnlockManagerTest, NamesComeFromTheRecordOfTheEntrysTable) {
    EXPECT_EQ(UnlockManager::GetUnlockDataIconName(10), "icon_darts");
    EXPECT_EQ(UnlockManager::GetReadyUnlockDataName(20), "Spider");
    EXPECT_EQ(UnlockManager::GetUnlockDataIconName(30), "scene_bedroom");
    EXPECT_EQ(UnlockManager::GetUnlockDataSilhouetteName(10), (std::vector<std::string>{"d0", "d1"}));
    ASSERT_TRUE(UnlockManager::GetUnlockData<ArmsData>(10));
    EXPECT_EQ(UnlockManager::GetUnlockData<ArmsData>(10)->name, "Darts");
    EXPECT_EQ(UnlockManager::GetUnlockData<SceneData>(10), nullptr);  // a weapon entry
}

TEST_F(UnlockManagerTest, EntryOfAnUnknownTableHasEmptyNames) {
    UseConfig(R"([{"id": 5, "typeName": "hats", "typeId": 1, "order": 0}])");
    EXPECT_EQ(UnlockManager::GetUnlockDataIconName(5), "");
    EXPECT_EQ(UnlockManager::GetReadyUnlockDataName(5), "");
    // The silhouette list keeps its two places, both empty, instead of having no elements.
    EXPECT_EQ(UnlockManager::GetUnlockDataSilhouetteName(5), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(UnlockManager::GetUnlockData<ArmsData>(5), nullptr);
}

}  // namespace
}  // namespace sk::test
