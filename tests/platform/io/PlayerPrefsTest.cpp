/*
 * Checks that saved preferences survive what can happen to a process and its database file: a
 * normal reopen, sudden death, a kill at an arbitrary moment, and rows or whole files that cannot
 * be used. PlayerPrefs is static and holds values in memory until Save, so a test saves and then
 * reopens the directory to see what really reached the disk. Tests that fork, or that change the
 * file from outside, close the store first and open it again afterwards. The sqlite3 shell
 * prepares and inspects rows independently of PlayerPrefs.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Debug.h"
#include "platform/io/PlayerPrefs.h"
#include "support/EngineFixture.h"

namespace sk {
namespace {

// Runs one statement on a database through the sqlite3 shell; returns what it prints.
std::string Sql(const std::string& db, const std::string& statement) {
    std::string out;
    // The shell command wraps the path in single quotes and the statement in double quotes, so
    // neither may contain its own kind of quote. A command that prints nothing and a pipe that
    // fails to open both give an empty result.
    if (FILE* pipe = popen(("sqlite3 '" + db + "' \"" + statement + "\"").c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = test::MakeTempDir("prefs");
        PlayerPrefs::SetDataDirectory(dir_);
    }
    void TearDown() override {
        // Close comes before the removal because it can still write pending changes into the
        // directory.
        PlayerPrefs::Close();
        std::filesystem::remove_all(dir_);
    }
    // Forgets everything in memory and reads the database again.
    void Reopen() { PlayerPrefs::SetDataDirectory(dir_); }
    std::string dir_;
};

TEST_F(PlayerPrefsTest, TypedValuesDefaultsAndDeletion) {
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 1), 1);
    PlayerPrefs::SetInt("Level", 3);
    PlayerPrefs::SetFloat("Sensitivity", 0.25f);
    PlayerPrefs::SetString("data_center", "{\"keys\":[]}");
    PlayerPrefs::SetString("gone", "x");
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 3) << "visible at once";
    // Level was set as an int, so asking for a float gives the default and not 3.0.
    EXPECT_EQ(PlayerPrefs::GetFloat("Level", -1.0f), -1.0f) << "a value of another type reads as absent";
    ASSERT_TRUE(PlayerPrefs::Save());
    // Deleted after a save, so the key is already in the database and the second save has to
    // remove the row.
    PlayerPrefs::DeleteKey("gone");
    PlayerPrefs::Save();
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("Sensitivity"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("data_center"), "{\"keys\":[]}");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
}

// The web build copies the database into the browser's storage from this hook: it must run once
// for each save that wrote something, after the commit (nothing is left pending then).
TEST_F(PlayerPrefsTest, SavedHookRunsAfterEachCommittedSave) {
    int calls = 0;
    bool pendingInHook = false;
    PlayerPrefs::SetSavedHook([&] {
        ++calls;
        // Collects over all calls: one call with changes still pending is enough to leave it true.
        pendingInHook |= PlayerPrefs::dirty();
    });
    // A save with nothing pending succeeds without running the hook.
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(calls, 0) << "nothing to write";
    PlayerPrefs::SetInt("Level", 4);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(pendingInHook);
    PlayerPrefs::DeleteKey("Level");
    PlayerPrefs::Close();
    EXPECT_EQ(calls, 2) << "a clean quit saves through the hook too";
    // The hook refers to locals of this test, so it must be gone before they are; TearDown closes
    // the store again.
    PlayerPrefs::SetSavedHook(nullptr);
}

TEST_F(PlayerPrefsTest, UnsavedWritesAreLostButSavedOnesAreNot) {
    // An open SQLite connection must not be carried across a fork, so the child opens its own.
    PlayerPrefs::Close();
    // A crash: the process dies after a save and a later unsaved write.
    pid_t child = fork();
    if (child == 0) {
        PlayerPrefs::SetDataDirectory(dir_);
        PlayerPrefs::SetInt("Money", 10);
        PlayerPrefs::Save();
        PlayerPrefs::SetInt("Money", 20);
        // _exit runs no exit handlers or destructors, so nothing gets a chance to save the 20, and
        // the child does not go on into the rest of the test program.
        _exit(0);
    }
    int status;
    waitpid(child, &status, 0);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), 10);
}

// Each round starts a child that saves a rising counter as fast as it can, kills it at some point,
// and compares the database with what the child had confirmed through a pipe. The next round
// continues from the same file.
TEST_F(PlayerPrefsTest, KilledWritersNeverLoseASavedValue) {
    PlayerPrefs::Close();
    int previous = 0;
    for (int round = 0; round < 25; ++round) {
        int pipefd[2];
        ASSERT_EQ(pipe(pipefd), 0);
        pid_t child = fork();
        if (child == 0) {
            close(pipefd[0]);
            PlayerPrefs::SetDataDirectory(dir_);
            int start = PlayerPrefs::GetInt("counter", 0);
            for (int i = start + 1;; ++i) {
                PlayerPrefs::SetInt("counter", i);
                PlayerPrefs::SetString("text", "value " + std::to_string(i));
                if (PlayerPrefs::Save()) {
                    // Reported only after Save returned true, so a number in the pipe is a promise
                    // that the value is on disk. A write this small goes into a pipe whole, so the
                    // parent does not read half a number.
                    if (write(pipefd[1], &i, sizeof i) != sizeof i) _exit(1);
                }
            }
        }
        // The parent's copy of the write end has to go: the read loop below ends when no writer is
        // left, and would otherwise wait forever.
        close(pipefd[1]);
        // Spreads the kill over 2000 to 21999 microseconds, the same way in each run: round 0
        // waits 2000, round 1 waits 9919, round 3 waits 5757.
        usleep(2000 + (round * 7919) % 20000);
        kill(child, SIGKILL);
        // What the child confirmed; when it confirmed nothing, what the last round left.
        int lastSaved = previous, v;
        while (read(pipefd[0], &v, sizeof v) == sizeof v) lastSaved = v;
        close(pipefd[0]);
        // The child must be gone, and its file locks with it, before the store is opened here.
        waitpid(child, nullptr, 0);

        Debug::Capture capture;
        PlayerPrefs::SetDataDirectory(dir_);
        int stored = PlayerPrefs::GetInt("counter", 0);
        EXPECT_GE(stored, lastSaved) << "round " << round;
        // With 41 as the last confirmed number, 42 may be stored if the kill fell between the
        // commit and the report.
        EXPECT_LE(stored, lastSaved + 1) << "round " << round;  // at most one save it had no time to confirm
        // Counter and text are set before one Save, so they must agree: a mismatch would mean that
        // half a save was stored.
        EXPECT_EQ(PlayerPrefs::GetString("text"), stored ? "value " + std::to_string(stored) : "");
        EXPECT_TRUE(capture.errors().empty()) << "the database opens cleanly";
        // Takes the stored number, not the confirmed one. If 42 was stored with 41 confirmed, the
        // next child begins at 43; should it die before confirming, 43 may be found, which is
        // within one of 42 but not of 41.
        previous = stored;
        PlayerPrefs::Close();
    }
}

TEST_F(PlayerPrefsTest, AnUnreadableDatabaseIsKeptAsideAndTheGameStartsFresh) {
    PlayerPrefs::Close();
    std::filesystem::create_directories(dir_);
    // The stream is a temporary, so the text is flushed and the file closed before the store opens
    // it.
    std::ofstream(dir_ + "/prefs.db") << "this is not a database at all, but it is somebody's file";
    Debug::Capture capture;
    PlayerPrefs::SetDataDirectory(dir_);
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 1), 1);
    EXPECT_TRUE(capture.Contains("could not be read"));
    EXPECT_TRUE(std::filesystem::exists(dir_ + "/prefs.db.unreadable-1"));
    PlayerPrefs::SetInt("Level", 2);
    EXPECT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 2);
}

// A row the store cannot use costs only itself: every other row is the player's progress.
TEST_F(PlayerPrefsTest, ARowWithoutAKeyCostsOnlyItself) {
    PlayerPrefs::SetInt("Level", 4);
    PlayerPrefs::SetString("data_center", "{\"keys\":[\"Money\"],\"values\":[672]}");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    std::string db = dir_ + "/prefs.db";
    // Written through the shell, since PlayerPrefs has no call that stores a value without a key.
    Sql(db, "INSERT INTO prefs(key, type, value) VALUES(NULL, 'int', 1)");

    Debug::Capture capture;
    PlayerPrefs::SetDataDirectory(dir_);
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 1), 4);
    EXPECT_EQ(PlayerPrefs::GetString("data_center"), "{\"keys\":[\"Money\"],\"values\":[672]}");
    EXPECT_TRUE(capture.Contains("a row has no key"));
    EXPECT_FALSE(PlayerPrefs::failing());
    PlayerPrefs::SetInt("Level", 5);
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    // Read from the file itself: the store still saves normally after skipping the bad row.
    EXPECT_EQ(Sql(db, "SELECT value FROM prefs WHERE key = 'Level'"), "5");
    // One bad row is no reason to set the whole file aside.
    EXPECT_FALSE(std::filesystem::exists(db + ".unreadable-1"));
}

TEST_F(PlayerPrefsTest, AValueStoredWithAnUnexpectedTypeIsNeverWrittenOver) {
    PlayerPrefs::SetInt("Haptics", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    std::string db = dir_ + "/prefs.db";
    // Three kinds of mismatch: a type other than the one asked for, text under the type int, and a
    // number above 2147483647, the largest 32-bit int.
    Sql(db, "INSERT INTO prefs(key, type, value) VALUES('Level', 'string', '4'), ('Audio', 'int', 'loud'), "
            "('Coins', 'int', 99999999999)");

    Debug::Capture capture;
    PlayerPrefs::SetDataDirectory(dir_);
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 1), 1);
    // Asked twice on purpose: the second read must not add a second error line to the three
    // counted below.
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Audio", 1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins", 0), 0) << "beyond 32 bits is not truncated";
    EXPECT_EQ(PlayerPrefs::GetInt("Haptics", 0), 1);
    EXPECT_EQ(capture.errors().size(), 3u) << "one line per key";
    EXPECT_TRUE(capture.Contains("\"Level\""));
    EXPECT_TRUE(capture.Contains("\"Audio\""));
    EXPECT_TRUE(capture.Contains("\"Coins\""));
    // Save still returns true although these three changes do not reach the file, so the rows
    // themselves are checked afterwards.
    for (const char* key : {"Level", "Audio", "Coins"}) PlayerPrefs::SetInt(key, 2);
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    // Type and value are joined into one string so that a change to either would show.
    EXPECT_EQ(Sql(db, "SELECT type || ':' || value FROM prefs WHERE key = 'Level'"), "string:4");
    EXPECT_EQ(Sql(db, "SELECT type || ':' || value FROM prefs WHERE key = 'Audio'"), "int:loud");
    EXPECT_EQ(Sql(db, "SELECT type || ':' || value FROM prefs WHERE key = 'Coins'"), "int:99999999999");
}

}  // namespace
}  // namespace sk
