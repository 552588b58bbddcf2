#include "app/Autoplay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/AppOptions.h"
#include "data/ConfigText.h"
#include "platform/io/PlayerPrefs.h"
#include "support/BotRun.h"
#include "support/EngineFixture.h"

namespace sk {
namespace {

// The bot plays the first five levels headless through the game's own input and wins them all.
TEST(Autoplay, WinsTheFirstFiveLevels) {
    std::string dir = test::MakeTempDir("autoplay");
    AppOptions o = test::BotRun(dir, 5);
    EXPECT_EQ(RunAutoplay(o), 0);

    PlayerPrefs::SetDataDirectory(dir);
    // After winning levels 1 to 5 the saved level is the next one to play, 6.
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 0), 6);
    PlayerPrefs::Close();

    std::map<std::string, int> levelEvents;
    std::ifstream events(dir + "/analytics.jsonl");
    // The search is plain text and includes the closing quotes, so level 1 can't match a level 10.
    // A start event of level 3 is counted under the key "game_start3"; a key that was never
    // counted reads as 0 below and fails.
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
    // Equal counts alone would also hold for an empty report (0 and 0), so the line count is
    // checked as well.
    EXPECT_EQ(won, lines) << std::ifstream(o.report).rdbuf();
    EXPECT_EQ(lines, 6) << "five levels and the reward level at 4";
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
}  // namespace sk

namespace sk {
namespace {

// With --shop the bot buys a weapon at the first level start whose coins cover the price, keeps
// it selected and plays on; it claims the unlock of every level it wins.
TEST(Autoplay, WithShopBuysAWeaponOnceTheCoinsCoverThePrice) {
    namespace fs = std::filesystem;
    std::string dir = test::MakeTempDir("autoplay-shop");
    std::string assets = dir + "/assets";
    fs::create_directory(assets);
    std::string source = std::string(SKITTER_SOURCE_DIR) + "/assets";
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        // Models are copied: the importer reads no file whose real path leaves the asset root.
        if (entry.path().filename() == "Models") fs::copy(entry.path(), fs::path(assets) / "Models", fs::copy_options::recursive);
        else if (entry.path().filename() != "game_data.json") fs::create_symlink(entry.path(), assets / entry.path().filename());
    }
    // The darts are the one weapon, sold in the shop; a creature unlocks when level 2 is won.
    std::string config = test::ConfigText({
        {"levels", R"([{"id": 1, "levelId": 1}, {"id": 2, "levelId": 2}])"},
        {"userControl", R"({"money": [50, 100], "shopSpend": [150], "shopGain": [100]})"},
        {"armsDatas", R"([{"id": 1, "name": "Darts", "iconName": "icon_darts",
                           "silhouetteName": ["silhouette_darts_back", "silhouette_darts_fill"]}])"},
        {"wormManualDatas", R"([{"id": 1, "name": "Spider", "iconName": "icon_spider",
                                 "silhouetteName": ["silhouette_spider_back", "silhouette_spider_fill"]}])"},
        {"unlockDatas", R"([{"id": 1, "typeName": "armsDatas", "typeId": 1, "order": -1},
                            {"id": 2, "typeName": "wormManualDatas", "typeId": 1, "order": 1, "needLevel": 2}])"},
    });
    std::ofstream(assets + "/game_data.json") << config;

    AppOptions o = test::BotRun(dir + "/data", 2);
    o.shop = true;
    o.assetsDir = assets;
    EXPECT_EQ(RunAutoplay(o), 0);

    PlayerPrefs::SetDataDirectory(o.dataDir);
    EXPECT_EQ(PlayerPrefs::GetInt("shop_spend", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetString("arms_use", ""), "Darts");
    EXPECT_EQ(PlayerPrefs::GetString("unlock_1", ""), "true");
    EXPECT_EQ(PlayerPrefs::GetString("unlock_2", ""), "true");
    PlayerPrefs::Close();
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace sk
