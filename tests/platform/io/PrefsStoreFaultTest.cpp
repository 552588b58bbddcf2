// The store under failing disks, locks, read-only and damaged files.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Debug.h"
#include "platform/io/PlayerPrefs.h"
#include "support/EngineFixture.h"
#include "support/FaultVfs.h"
#include "support/StoreFile.h"

namespace sk {
namespace {

using test::FaultVfs;

std::string Sql(const std::string& db, const std::string& statement) { return test::StoreSql(db, statement); }

// Runs PlayerPrefs over a file layer that can be told to fail. The state of both is static, so
// whatever a test arms or switches off has to be undone before the next one.
class PrefsStoreFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before the store is opened, so that its file operations go through the layer
        // that injects the faults.
        FaultVfs::Install();
        dir_ = test::MakeTempDir("prefs-faults");
        db_ = dir_ + "/prefs.db";
        PlayerPrefs::SetDataDirectory(dir_);
    }
    void TearDown() override {
        // Disarmed first: Close can save pending changes and should not meet a fault left over
        // from the test.
        FaultVfs::Disarm();
        PlayerPrefs::Close();
        PlayerPrefs::DisableSaving("");
        std::filesystem::remove_all(dir_);
    }
    // Reads the value from the file, where PlayerPrefs::GetInt would answer from memory; the
    // difference between the two is what several tests check.
    std::string Stored(const std::string& key) { return test::StoredValue(db_, key); }
    std::string dir_, db_;
};

TEST_F(PrefsStoreFaultTest, AFailedSaveKeepsEveryChangeForTheNextOne) {
    // The name labels failed checks, the point picks the file operation that fails, and the error
    // is the SQLite code it fails with.
    struct Case {
        const char* name;
        FaultVfs::Point point;
        int error;
    };
    const Case cases[] = {{"full disk on write", FaultVfs::Point::Write, SQLITE_FULL},
                          {"I/O error on write", FaultVfs::Point::Write, SQLITE_IOERR_WRITE},
                          {"I/O error on sync", FaultVfs::Point::Sync, SQLITE_IOERR_FSYNC}};
    // Goes up by 2 for each case so that both saves have a new value to write: 1 then 2, 3 then 4,
    // 5 then 6.
    int level = 1;
    for (const Case& c : cases) {
        PlayerPrefs::SetInt("Level", level);
        ASSERT_TRUE(PlayerPrefs::Save()) << c.name;
        EXPECT_FALSE(PlayerPrefs::failing()) << c.name;
        // The count of failed saves runs on from case to case, so the check below compares it with
        // this starting value.
        int failedBefore = PlayerPrefs::failedSaves();

        Debug::Capture capture;
        // Sticky keeps the fault in force after the first hit, so the second Save fails as well.
        FaultVfs::Arm({.point = c.point, .nth = 1, .error = c.error, .sticky = true});
        PlayerPrefs::SetInt("Level", level + 1);
        PlayerPrefs::SetString("text", c.name);
        EXPECT_FALSE(PlayerPrefs::Save()) << c.name;
        EXPECT_FALSE(PlayerPrefs::Save()) << c.name;
        EXPECT_TRUE(PlayerPrefs::failing()) << c.name;
        EXPECT_EQ(PlayerPrefs::failedSaves(), failedBefore + 2) << c.name;
        EXPECT_EQ(PlayerPrefs::GetInt("Level"), level + 1) << "kept in memory: " << c.name;
        EXPECT_EQ(capture.errors().size(), 1u) << "one line for a run of failures: " << c.name;
        // The failed save also changed "text"; the file still shows the last complete save.
        EXPECT_EQ(Stored("Level"), std::to_string(level)) << "nothing stored goes back or half-way: " << c.name;

        FaultVfs::Disarm();
        // No value is set again here: the changes kept in memory are enough for this save to write
        // them.
        EXPECT_TRUE(PlayerPrefs::Save()) << c.name;
        EXPECT_FALSE(PlayerPrefs::failing()) << c.name;
        EXPECT_EQ(Stored("Level"), std::to_string(level + 1)) << "caught up: " << c.name;
        EXPECT_EQ(Stored("text"), c.name);
        level += 2;
    }
}

// A lock held by another process is not waited for during play: the save comes later.
TEST_F(PrefsStoreFaultTest, ABusyStoreIsSavedLaterWithoutCountingAsAFailure) {
    PlayerPrefs::SetInt("Level", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(db_.c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first write.
    // The second connection now blocks any save.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    PlayerPrefs::SetInt("Level", 4);
    EXPECT_FALSE(PlayerPrefs::Save());
    // Save returned false, but a busy file is a delay and not a fault, so the counter stays at 0.
    EXPECT_EQ(PlayerPrefs::failedSaves(), 0);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(Stored("Level"), "4");
}

TEST_F(PrefsStoreFaultTest, ALockThatNeverComesFreeFailsTheSaveBeforeLeaving) {
    PlayerPrefs::SetInt("Level", 3);
    FaultVfs::Arm({.point = FaultVfs::Point::Lock, .nth = 1, .sticky = true});
    // Unlike the ordinary Save on a busy store above, the last save before leaving has no later
    // one to rely on, so a lock that stays taken counts as a failure.
    EXPECT_FALSE(PlayerPrefs::SaveBeforeLeaving());
    EXPECT_TRUE(PlayerPrefs::failing());
    EXPECT_GT(PlayerPrefs::failedSaves(), 0);
    FaultVfs::Disarm();
    EXPECT_TRUE(PlayerPrefs::Save());
}

// Before, a store that could not be opened for writing was not read either: level 1 again.
TEST_F(PrefsStoreFaultTest, AReadOnlyStoreIsReadAndPlayedWithSavingReportedAsFailing) {
    PlayerPrefs::SetInt("Level", 11);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    // Armed between Close and SetDataDirectory, so that opening the file already meets the
    // read-only state.
    FaultVfs::Arm({.readOnly = true});
    Debug::Capture capture;
    PlayerPrefs::SetDataDirectory(dir_);
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 1), 11);
    // Reported before any change is made, so the player can be told before there is progress to
    // lose.
    EXPECT_TRUE(PlayerPrefs::failing());
    PlayerPrefs::SetInt("Level", 12);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 12);
    FaultVfs::Disarm();
    // The store was not reopened by the test; the next Save finds the file writable by itself.
    EXPECT_TRUE(PlayerPrefs::Save()) << "writable again: the pending change lands";
    EXPECT_FALSE(PlayerPrefs::failing());
    EXPECT_EQ(Stored("Level"), "12");
}

TEST_F(PrefsStoreFaultTest, AStoreOfAnotherShapeIsSetAsideAndANewOneMade) {
    PlayerPrefs::Close();
    // The CREATE works only in a file without a prefs table, which is why nothing is saved before
    // it.
    Sql(db_, "CREATE TABLE prefs(name TEXT, amount INT); INSERT INTO prefs VALUES('Level', 9);");
    Debug::Capture capture;
    PlayerPrefs::SetDataDirectory(dir_);
    // The 9 in the old table is not taken over: its columns are not the ones the store reads.
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 1), 1);
    EXPECT_TRUE(capture.Contains("another shape"));
    EXPECT_TRUE(std::filesystem::exists(db_ + ".unreadable-1"));
    PlayerPrefs::SetInt("Level", 2);
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(PlayerPrefs::failing());
    EXPECT_EQ(Stored("Level"), "2");
    EXPECT_EQ(Sql(db_ + ".unreadable-1", "SELECT amount FROM prefs"), "9") << "the old file is untouched";
}

// A damaged key index fails every write while reads still work: set aside, rows carried over.
TEST_F(PrefsStoreFaultTest, ADamagedKeyIndexIsSetAsideWithEveryRowCarriedOver) {
    // Key number and value are equal, so a single row can be checked after the repair, such as
    // key150 holding 150.
    for (int i = 0; i < 300; ++i) PlayerPrefs::SetInt("key" + std::to_string(i), i);
    PlayerPrefs::SetInt("Level", 7);
    PlayerPrefs::SetString("unlock_3", "true");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    // The root page of the index tells where it lies in the file. stoi throws on text that is not
    // a number, which ends the test if the query finds no index.
    int page = std::stoi(Sql(db_, "SELECT rootpage FROM sqlite_master WHERE type = 'index'"));
    int pageSize = std::stoi(Sql(db_, "PRAGMA page_size"));
    {
        std::fstream f(db_, std::ios::in | std::ios::out | std::ios::binary);
        // SQLite numbers its pages from 1, so page 3 with 4096-byte pages starts at 8192 and the
        // junk at 8200. The first eight bytes, with the page type and cell count, stay as they are
        // while what follows is overwritten. The cast comes before the multiplication to keep the
        // offset out of int range limits.
        f.seekp(static_cast<std::streamoff>(page - 1) * pageSize + 8);
        std::string junk(64, '\x7f');
        // The block ends right after this, which closes the file and puts the junk on disk before
        // the store opens it.
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    Debug::Capture capture;
    PlayerPrefs::SetDataDirectory(dir_);
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 1), 7);
    EXPECT_EQ(PlayerPrefs::GetString("unlock_3"), "true");
    EXPECT_EQ(PlayerPrefs::GetInt("key299"), 299);
    EXPECT_TRUE(std::filesystem::exists(db_ + ".unreadable-1"));
    PlayerPrefs::SetInt("Level", 8);
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(PlayerPrefs::failing());
    EXPECT_EQ(Stored("Level"), "8");
    // Not set again since the reopen, so it can only have come from the damaged file.
    EXPECT_EQ(Stored("key150"), "150") << "carried into the new file";
    // The new file has a sound index again, checked by SQLite itself.
    EXPECT_EQ(Sql(db_, "PRAGMA integrity_check"), "ok");
}

// The browser's copy of the store failing, and a store that must not be written at all.
TEST_F(PrefsStoreFaultTest, ThePlatformCanReportFailedCopiesAndSwitchSavingOff) {
    PlayerPrefs::SetInt("Level", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::ReportPersistResult("QuotaExceededError");
    EXPECT_TRUE(PlayerPrefs::failing());
    // The save to the file had succeeded; a failed copy elsewhere is counted like a failed save.
    EXPECT_EQ(PlayerPrefs::failedSaves(), 1);
    PlayerPrefs::ReportPersistResult("");
    EXPECT_FALSE(PlayerPrefs::failing());

    PlayerPrefs::DisableSaving("the browser's storage could not be read");
    EXPECT_TRUE(PlayerPrefs::failing());
    // The file holds 2, yet the default comes back: with saving switched off, the stored values
    // are not used either.
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 1), 1) << "nothing read";
    PlayerPrefs::SetInt("Level", 5);
    EXPECT_FALSE(PlayerPrefs::Save());
    // Closing with a pending change must not write it; the 2 read below shows that the 5 was
    // dropped.
    PlayerPrefs::Close();
    PlayerPrefs::DisableSaving("");
    EXPECT_EQ(Stored("Level"), "2") << "the real store is never written over";
}

}  // namespace
}  // namespace sk
