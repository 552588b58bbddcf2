// Kills a process at chosen writes and syncs of its saves, some of them torn half-way, and
// checks after each that the store opens cleanly and holds whole operations only: the coins
// always match the levels paid and the purchases made, and nothing goes backwards. Repeatable:
// SKITTER_KILL_SEED picks the kill points, SKITTER_KILLS how many (300 by default).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <string>

#include "data/G.h"
#include "data/GameData.h"
#include "data/Progress.h"
#include "data/TransformDictionary.h"
#include "data/UnlockManager.h"
#include "platform/core/Debug.h"
#include "platform/io/JsonUtility.h"
#include "platform/io/PlayerPrefs.h"
#include "support/EngineFixture.h"
#include "support/FaultVfs.h"

namespace sk::test {
namespace {

int EnvOr(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

int StoredCoins() {
    TransformDictionary d;
    if (!JsonUtility::FromJson(PlayerPrefs::GetString(G::DATA_CENTER, "{\"keys\":[],\"values\":[]}"), d)) return -1;
    auto items = d.ToDictionary();
    return !items ? -1 : items->count("Money") ? items->at("Money") : 0;
}

// What the killed process does, for ever: level payouts, purchases, unlocks and counters.
[[noreturn]] void Play(const FaultVfs::Fault& kill) {
    GameData gd;  // no reward levels: every payout is one level on
    G::dc = DataCenter();
    PlayerPrefs::SetDataDirectory(PlayerPrefs::dataDirectory());
    FaultVfs::Arm(kill);
    for (int i = Progress::Level();; ++i) {
        Progress::PayOut(gd, 10, Progress::Level());
        if (i % 3 == 0) {
            Progress::Batch purchase;
            Progress::ClaimUnlock(Progress::Purchases() % 7);
            Progress::AddCoins(-3);
            Progress::CountPurchase();
        }
        if (i % 4 == 0) Progress::WatchUnlockAd(i % 5);
    }
}

TEST(KillCampaignTest, AKilledSaveNeverLeavesHalfAnOperationOrLosesOne) {
    FaultVfs::Install();
    std::string dir = MakeTempDir("kills");
    Debug::SetEcho(false);
    std::mt19937 random(static_cast<unsigned>(EnvOr("SKITTER_KILL_SEED", 1)));
    int kills = EnvOr("SKITTER_KILLS", 300);
    int previousLevel = 1, previousSpend = 0, torn = 0;
    for (int round = 0; round < kills; ++round) {
        FaultVfs::Fault kill;
        kill.kill = true;
        kill.point = random() % 3 == 0 ? FaultVfs::Point::Sync : FaultVfs::Point::Write;
        kill.nth = 1 + static_cast<int>(random() % (kill.point == FaultVfs::Point::Write ? 40 : 12));
        kill.torn = kill.point == FaultVfs::Point::Write && random() % 2 == 0;
        torn += kill.torn;
        PlayerPrefs::Close();
        pid_t child = fork();
        if (child == 0) {
            PlayerPrefs::SetDataDirectory(dir);
            Play(kill);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;

        Debug::Capture capture;
        PlayerPrefs::SetDataDirectory(dir);
        int level = PlayerPrefs::GetInt(G::LEVEL, 1);
        int spend = PlayerPrefs::GetInt(G::SHOP_SPEND, 0);
        ASSERT_TRUE(capture.errors().empty()) << "round " << round << ": " << capture.errors()[0];
        ASSERT_EQ(StoredCoins(), 10 * (level - 1) - 3 * spend) << "round " << round << ": a payout or a price is half-stored";
        ASSERT_GE(level, previousLevel) << "round " << round;
        ASSERT_GE(spend, previousSpend) << "round " << round;
        // Every purchase unlocked its entry in the same save.
        if (spend > 0) {
            ASSERT_EQ(PlayerPrefs::GetString("unlock_" + std::to_string((spend - 1) % 7)), "true") << "round " << round;
        }
        previousLevel = level;
        previousSpend = spend;
    }
    PlayerPrefs::Close();
    EXPECT_GT(previousLevel, kills / 4) << "the processes got on between kills";
    EXPECT_GT(torn, 0);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sk::test
