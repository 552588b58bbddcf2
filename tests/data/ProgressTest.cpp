// The progress record's operations: each is one transaction, a failed one loses nothing and is
// caught up by the next, and two processes adding coins both count.
#include "data/Progress.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "data/G.h"
#include "data/GameData.h"
#include "data/TransformDictionary.h"
#include "data/UnlockManager.h"
#include "platform/io/JsonUtility.h"
#include "platform/io/PlayerPrefs.h"
#include "support/EngineFixture.h"
#include "support/FaultVfs.h"
#include "support/StoreFile.h"

namespace sk::test {
namespace {

// The added newline ends the last row too, so a row can be cut at its newline wherever it stands.
std::string Rows(const std::string& db) { return StoredRows(db) + "\n"; }

// Finds the coins in a dump of the store. The 19 is the length of the searched prefix
// "data_center=string:". A missing row, inconsistent lists and an absent Money entry all give 0,
// so a 0 alone does not prove that a readable amount was stored.
int StoredCoins(const std::string& rows) {
    size_t at = rows.find("data_center=string:");
    if (at == std::string::npos) return 0;
    std::string text = rows.substr(at + 19, rows.find('\n', at) - at - 19);
    TransformDictionary d;
    JsonUtility::FromJson(text, d);
    auto items = d.ToDictionary();
    return items && items->count("Money") ? items->at("Money") : 0;
}

// The 5 skips "=int:", and stoi stops at the end of the row. The key is searched as plain text, so
// it must not be the tail of another integer key that stands earlier in the dump.
int StoredInt(const std::string& rows, const std::string& key) {
    size_t at = rows.find(key + "=int:");
    return at == std::string::npos ? 0 : std::stoi(rows.substr(at + key.size() + 5));
}

struct Operation {
    const char* name;
    std::function<void()> run;
};

// The first two entries capture gd by reference, so it must outlive the returned list; the
// fixture's gd_ does.
std::vector<Operation> Operations(const GameData& gd) {
    return {
        {"PayOut", [&gd] { Progress::PayOut(gd, 50, Progress::Level()); }},
        {"FinishLevel", [&gd] { Progress::FinishLevel(gd, Progress::Level()); }},
        {"AddCoins", [] { Progress::AddCoins(-20); }},
        {"purchase",
         [] {
             // The batch object spans the three calls below, which the test then expects to be
             // stored together or not at all.
             Progress::Batch purchase;
             Progress::ClaimUnlock(7);
             Progress::AddCoins(-30);
             Progress::CountPurchase();
         }},
        {"shop gain",
         [] {
             Progress::Batch grant;
             Progress::AddCoins(40);
             Progress::CountShopGain();
         }},
        {"ClaimUnlock", [] { Progress::ClaimUnlock(3); }},
        {"WatchUnlockAd", [] { Progress::WatchUnlockAd(2); }},
        {"WatchUnlockPanelAd", [] { Progress::WatchUnlockPanelAd(2, 4); }},
        {"ForgetUnlockPanelAd", [] { Progress::ForgetUnlockPanelAd(4); }},
        {"DeclineRewardLevel", [] { Progress::DeclineRewardLevel(5); }},
        {"ChooseWeapon", [] { Progress::ChooseWeapon("Kunai"); }},
        {"FinishGuideStep", [] { Progress::FinishGuideStep("guide_look_done"); }},
        {"JumpToLevel", [] { Progress::JumpToLevel(Progress::Level() + 2); }},
    };
}

class ProgressTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        FaultVfs::Install();
        // The item store and the unlock dictionary are static and outlive a test, so leftovers
        // from an earlier one would show up in the amounts compared here.
        G::dc = DataCenter();
        UnlockManager::unlockDataDict.clear();
        db_ = PlayerPrefs::databasePath();
    }
    void TearDown() override {
        // Disarmed first, so that a fault still waiting cannot strike during the rest of the
        // teardown.
        FaultVfs::Disarm();
        G::dc = DataCenter();
        EngineFixture::TearDown();
    }
    GameData gd_;
    std::string db_;
};

// A fault at any write or sync of an operation's save leaves the store as it was before the
// operation (one transaction: never half of it), reports the failure, and the next operation's
// save stores both.
TEST_F(ProgressTest, EveryOperationIsOneTransactionThatAFailureNeverHalves) {
    Progress::AddCoins(1000);
    int faults = 0;
    for (const Operation& op : Operations(gd_)) {
        for (FaultVfs::Point point : {FaultVfs::Point::Write, FaultVfs::Point::Sync}) {
            // Four writes and two syncs, each with two errors, make 12 attempts per operation and
            // 156 for the 13 operations. More than 100 of them have to hit a save for the test to
            // count.
            for (int nth = 1; nth <= (point == FaultVfs::Point::Write ? 4 : 2); ++nth) {
                for (int error : {SQLITE_FULL, SQLITE_IOERR}) {
                    std::string before = Rows(db_);
                    int failed = PlayerPrefs::failedSaves();
                    FaultVfs::Arm({.point = point, .nth = nth, .error = error});
                    op.run();
                    // Read before the next operation runs, because that one's save would bring in
                    // what this one failed to store.
                    std::string during = Rows(db_);
                    FaultVfs::Disarm();
                    // An operation may finish before the nth write or sync is reached. Then
                    // nothing failed, and only the checks after the next operation apply.
                    if (PlayerPrefs::failedSaves() > failed) {
                        ++faults;
                        EXPECT_EQ(during, before) << "nothing of it stored: " << op.name << " at " << nth;
                        EXPECT_TRUE(Progress::SaveFailing()) << op.name << " at " << nth;
                        EXPECT_TRUE(PlayerPrefs::dirty()) << op.name;
                    }
                    Progress::FinishGuideStep("guide_throw_done");  // the next operation, saved fine
                    std::string after = Rows(db_);
                    EXPECT_FALSE(Progress::SaveFailing()) << op.name;
                    EXPECT_FALSE(PlayerPrefs::dirty()) << op.name;
                    // Memory already holds the failed operation's change, so equality with the
                    // stored amount shows that the later save caught up on it.
                    EXPECT_EQ(StoredCoins(after), G::dc.GetMoney()) << op.name << " at " << nth;
                    EXPECT_EQ(StoredInt(after, "Level"), Progress::Level()) << op.name;
                    EXPECT_GE(StoredInt(after, "Level"), StoredInt(before, "Level")) << op.name;
                    EXPECT_EQ(StoredInt(after, "shop_spend"), Progress::Purchases()) << op.name;
                    EXPECT_EQ(StoredInt(after, "shop_gain"), Progress::ShopGains()) << op.name;
                }
            }
        }
    }
    EXPECT_GT(faults, 100) << "most faults hit a save";
    EXPECT_GT(PlayerPrefs::failedSaves(), 100);
}

TEST_F(ProgressTest, APayoutIsStoredWithTheStepToTheNextLevel) {
    Progress::JumpToLevel(4);
    Progress::PayOut(gd_, 120, 4);
    std::string rows = Rows(db_);
    // The jump to level 4 pays nothing, so the 120 comes from the payout alone, and the same dump
    // must show level 5.
    EXPECT_EQ(StoredCoins(rows), 120);
    EXPECT_EQ(StoredInt(rows, "Level"), 5);
    EXPECT_FALSE(PlayerPrefs::dirty()) << "saved at once, not at the next autosave";
}

// Each process applies its own change to what is stored: none of the coins is lost.
TEST_F(ProgressTest, TwoProcessesAddingCoinsBothCount) {
    Progress::AddCoins(5);
    // Closed before the fork, since an open SQLite connection must not be carried into a child
    // process.
    PlayerPrefs::Close();
    constexpr int kEach = 150;
    pid_t children[2];
    for (pid_t& child : children) {
        child = fork();
        if (child == 0) {
            // Drops the amounts copied from the parent's memory, so that the child works from what
            // is stored.
            G::dc = DataCenter();
            PlayerPrefs::SetDataDirectory(PlayerPrefs::dataDirectory());
            for (int i = 0; i < kEach; ++i) Progress::AddCoins(1);
            bool saved = PlayerPrefs::SaveBeforeLeaving();
            // Ends the child here without running the parent's exit handlers or going on with the
            // test. The code is 0 only if the final save worked and no earlier one failed.
            _exit(saved && PlayerPrefs::failedSaves() == 0 ? 0 : 1);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // 5 + 2 × 150 = 305; a process that wrote back its own total instead of its change would leave
    // less.
    EXPECT_EQ(StoredCoins(Rows(db_)), 5 + 2 * kEach);
}

}  // namespace
}  // namespace sk::test
