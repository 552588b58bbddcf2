#include "app/Autoplay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/AppOptions.h"
#include "platform/io/PlayerPrefs.h"
#include "support/EngineFixture.h"

namespace sk {
namespace {

// The bot plays the first five levels headless through the game's own input and wins them all.
TEST(Autoplay, WinsTheFirstFiveLevels) {
    std::string dir = test::MakeTempDir("autoplay");
    AppOptions o;
    o.headless = true;
    o.autoplay = true;
    o.levelFrom = 1;
    o.levelTo = 5;
    o.seed = 1;
    o.dataDir = dir;
    o.assetsDir = std::string(SKITTER_SOURCE_DIR) + "/assets";
    o.report = dir + "/report.jsonl";
    EXPECT_EQ(RunAutoplay(o), 0);

    PlayerPrefs::SetDataDirectory(dir);
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 0), 6);
    PlayerPrefs::Close();

    std::map<std::string, int> levelEvents;
    std::ifstream events(dir + "/analytics.jsonl");
    for (std::string line; std::getline(events, line);)
        for (const char* name : {"game_start", "game_complete"})
            for (int level = 1; level <= 5; ++level)
                if (line.find(std::string("\"name\":\"") + name + "\"") != std::string::npos &&
                    line.find("\"level;\":\"" + std::to_string(level) + "\"") != std::string::npos)
                    ++levelEvents[name + std::to_string(level)];
    for (int level = 1; level <= 5; ++level) {
        EXPECT_GE(levelEvents["game_start" + std::to_string(level)], 2) << "both SDKs, level " << level;
        EXPECT_GE(levelEvents["game_complete" + std::to_string(level)], 2) << "both SDKs, level " << level;
    }

    int won = 0, lines = 0;
    std::ifstream report(o.report);
    for (std::string line; std::getline(report, line); ++lines) won += line.find("\"result\":\"won\"") != std::string::npos;
    EXPECT_EQ(won, lines) << std::ifstream(o.report).rdbuf();
    EXPECT_EQ(lines, 6) << "five levels and the reward level at 4";
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
}  // namespace sk
