/*
 * Checks the frame-time report from three sides: a whole headless run that writes it, a bare
 * FrameStats object, and the command-line option that names the file. The runs go through Runtime,
 * where Start succeeds and the outcome of the write shows only in the exit code of Run. Tests that
 * touch the disk work in their own temporary directory and remove it at the end.
 */
#include "app/FrameStats.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/AppOptions.h"
#include "app/Runtime.h"
#include "support/EngineFixture.h"

namespace sk {
namespace {

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, missing or malformed text gives a discarded value instead of a
    // throw, so the is_object check in the caller fails cleanly.
    return nlohmann::json::parse(text.str(), nullptr, false);
}

// A headless run with --stats leaves one object that reads sensibly; the report lines of the
// same run never see the clock.
TEST(FrameStats, AHeadlessRunWritesOneObjectAtExit) {
    std::string dir = test::MakeTempDir("stats");
    AppOptions o;
    o.headless = true;
    o.scene = "Sandbox";
    o.frames = 30;
    o.dataDir = dir + "/data";
    o.assetsDir = std::string(SKITTER_SOURCE_DIR) + "/assets";
    o.stats = dir + "/stats.json";
    {
        Runtime runtime(o);
        ASSERT_TRUE(runtime.Start());
        EXPECT_EQ(runtime.Run(), 0);
    }
    // The file is read only once the runtime's scope has closed.
    nlohmann::json s = ReadJson(o.stats);
    ASSERT_TRUE(s.is_object());
    EXPECT_EQ(s["frames"], 30);
    double mean = s["meanMs"], p99 = s["p99Ms"], worst = s["worstMs"];
    EXPECT_GT(mean, 0);
    // The 99th percentile may equal the worst frame, as it can with only 30 samples, but never
    // exceed it.
    EXPECT_LE(p99, worst);
    EXPECT_GE(worst, mean);
    EXPECT_GT(s["peakMemoryMb"].get<double>(), 1);
    std::filesystem::remove_all(dir);
}

TEST(FrameStats, NoFramesAndAnUnwritablePath) {
    std::string dir = test::MakeTempDir("stats");
    FrameStats none;
    ASSERT_TRUE(none.Write(dir + "/none.json"));
    nlohmann::json s = ReadJson(dir + "/none.json");
    EXPECT_EQ(s["frames"], 0);
    EXPECT_EQ(s["worstMs"], 0);
    EXPECT_FALSE(none.Write(dir + "/missing/dir/stats.json"));
    std::filesystem::remove_all(dir);
}

// A run whose --stats cannot be written fails; one without --stats keeps no frame times.
TEST(FrameStats, AnUnwritableFileFailsTheRunAndNoneIsKeptUnasked) {
    std::string dir = test::MakeTempDir("stats");
    // The first path fails because its directory does not exist. On Linux /dev/full opens normally
    // and fails when data is written, so an error after a successful open has to reach the exit
    // code too.
    for (std::string path : {dir + "/missing/dir/stats.json", std::string("/dev/full")}) {
        AppOptions o;
        o.headless = true;
        o.scene = "Sandbox";
        o.frames = 3;
        o.dataDir = dir + "/data";
        o.assetsDir = std::string(SKITTER_SOURCE_DIR) + "/assets";
        o.stats = path;
        Runtime runtime(o);
        ASSERT_TRUE(runtime.Start());
        EXPECT_EQ(runtime.Run(), 1) << path;
    }
    FrameStats unasked;
    for (int i = 0; i < 100; ++i) {
        unasked.BeginFrame();
        unasked.EndFrame();
    }
    EXPECT_EQ(unasked.frames(), 0u);
    std::filesystem::remove_all(dir);
}

TEST(FrameStats, TheOptionTakesAFile) {
    const char* argv[] = {"skitter", "--headless", "--stats", "out.json"};
    AppOptions o;
    std::string error;
    ASSERT_TRUE(AppOptions::Parse(4, const_cast<char**>(argv), o, error)) << error;
    EXPECT_EQ(o.stats, "out.json");
    // The count of 2 makes --stats the last word, with no value after it to take.
    const char* missing[] = {"skitter", "--stats"};
    EXPECT_FALSE(AppOptions::Parse(2, const_cast<char**>(missing), o, error));
}

}  // namespace
}  // namespace sk
