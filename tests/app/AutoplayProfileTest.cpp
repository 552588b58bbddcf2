/*
 * Plays the same short bot run once per player profile and compares the two reports. Play sets the
 * profile, runs the game and parses the report file line by line, so each level becomes one JSON
 * object. Perfect and human get separate subdirectories, which keeps their saves and reports
 * apart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/Autoplay.h"
#include "support/BotRun.h"
#include "support/EngineFixture.h"

namespace sk {
namespace {

std::vector<nlohmann::json> Play(PlayerKind player, const std::string& dir) {
    AppOptions o = test::BotRun(dir, 3, 5);
    o.player = player;
    // EXPECT rather than ASSERT, since an ASSERT returns without a value and can't stand in a
    // function that returns one.
    EXPECT_EQ(RunAutoplay(o), 0);
    std::vector<nlohmann::json> lines;
    std::ifstream in(o.report);
    for (std::string text; std::getline(in, text);) lines.push_back(nlohmann::json::parse(text));
    return lines;
}

// Both profiles win the first levels; each report line says who played, the game time it
// took and how close the nearest attacker came.
TEST(AutoplayProfile, BothProfilesWinAndReportTheirMargins) {
    const std::string dir = test::MakeTempDir("autoplay-profile");
    const auto perfect = Play(PlayerKind::Perfect, dir + "/perfect");
    const auto human = Play(PlayerKind::Human, dir + "/human");
    // The sizes are asserted before the loop because it indexes both vectors up to 2.
    ASSERT_EQ(perfect.size(), 3u);
    ASSERT_EQ(human.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        for (const auto* line : {&perfect[i], &human[i]}) {
            EXPECT_EQ((*line)["result"], "won") << line->dump();
            EXPECT_EQ((*line)["id"], i + 1);
            EXPECT_GT((*line)["gameSeconds"].get<float>(), 0) << line->dump();
            EXPECT_NEAR((*line)["gameSeconds"].get<float>(), (*line)["seconds"].get<float>(), 0.05f)
                << "no slowed time while playing";
            // Asserted first, because reading a JSON null as a float throws.
            ASSERT_TRUE((*line)["leastAttackLeft"].is_number()) << line->dump();
            EXPECT_GT((*line)["leastAttackLeft"].get<float>(), 0);
        }
        EXPECT_EQ(perfect[i]["player"], "perfect");
        EXPECT_EQ(human[i]["player"], "human");
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
}  // namespace sk
