/*
 * Feeds command lines to the option parser and checks the result, the stored values and the exact
 * error words. Most tests are tables of lines run through one helper, with a fresh options object
 * for each line so that no value carries over. Refused lines are paired with accepted ones close
 * to them, which pins down where a rule begins.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sk {
namespace {

bool ParseLine(std::vector<std::string> args, AppOptions& o, std::string& error) {
    // Stands in for the program name in argv[0]. It goes in before the pointers are taken, since
    // inserting moves the strings they would point to.
    args.insert(args.begin(), "skitter");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return AppOptions::Parse(static_cast<int>(argv.size()), argv.data(), o, error);
}

// What only the bot reads is refused without --autoplay instead of being ignored.
TEST(AppOptions, BotOnlyOptionsNeedAutoplay) {
    // The last line is refused for --report, not --levels: with --open, --levels is allowed, as
    // the end of this test shows.
    const std::vector<std::vector<std::string>> botLines{
        {"--levels", "1-3"}, {"--count", "2"}, {"--report", "r.jsonl"}, {"--headless", "--levels", "2"},
        {"--shop"}, {"--player", "human"}, {"--open", "shop", "--levels", "2", "--report", "r.jsonl"}};
    for (const auto& line : botLines) {
        AppOptions o;
        std::string error;
        EXPECT_FALSE(ParseLine(line, o, error)) << line[0];
        EXPECT_NE(error.find("--autoplay"), std::string::npos) << error;

        auto withBot = line;
        // Added at the end, so the rule has to be applied after the whole line is read, not at the
        // option itself.
        withBot.push_back("--autoplay");
        AppOptions b;
        EXPECT_TRUE(ParseLine(withBot, b, error)) << error;
    }
    // A panel picture reads --levels as the saved level to show it at.
    AppOptions panel;
    std::string error;
    EXPECT_TRUE(ParseLine({"--open", "unlock", "--levels", "3"}, panel, error)) << error;
    EXPECT_EQ(panel.levelFrom, 3);
}

TEST(AppOptions, LogLevel) {
    const std::vector<std::pair<std::string, LogLevel>> cases{
        {"error", LogLevel::Error}, {"warning", LogLevel::Warning}, {"info", LogLevel::Info}};
    for (const auto& [text, level] : cases) {
        AppOptions o;
        std::string error;
        ASSERT_TRUE(ParseLine({"--log-level", text}, o, error)) << error;
        EXPECT_EQ(o.logLevel, level);
    }
    AppOptions o;
    std::string error;
    // Nothing is parsed into o yet, so this is the default level.
    EXPECT_EQ(o.logLevel, LogLevel::Info);
    EXPECT_FALSE(ParseLine({"--log-level", "verbose"}, o, error));
    EXPECT_NE(error.find("verbose"), std::string::npos);
}

// Values that would write the player's store by accident or make a run that never ends.
TEST(AppOptions, RefusesValuesThatNeverEndOrHitThePlayersStore) {
    // The values sit just outside the limits where it matters: 100001 against 100000 levels,
    // 0.0009 against 0.001 s.
    const std::vector<std::vector<std::string>> bad{
        {"--data-dir", ""},
        {"--autoplay", "--levels", "2147483647"},
        {"--autoplay", "--levels", "1-100001"},
        {"--fixed-dt", "1e-30"},
        {"--fixed-dt", "0.0009"},
        {"--fixed-dt", "1.5"},
    };
    for (const auto& line : bad) {
        AppOptions o;
        std::string error;
        EXPECT_FALSE(ParseLine(line, o, error)) << line.back();
        // The word before the last is the option at fault, so an entry added here has to end with
        // an option and its bad value.
        EXPECT_NE(error.find(line[line.size() - 2]), std::string::npos) << error;
    }
    // The limits themselves are accepted: 100000 levels, and steps of 0.001 and 1 s.
    const std::vector<std::vector<std::string>> good{
        {"--data-dir", "d"}, {"--autoplay", "--levels", "100000"}, {"--fixed-dt", "0.001"}, {"--fixed-dt", "1"}};
    for (const auto& line : good) {
        AppOptions o;
        std::string error;
        EXPECT_TRUE(ParseLine(line, o, error)) << error;
    }
}

// The words of a command line that is not understood, whatever parses it.
TEST(AppOptions, SaysWhatIsWrongWithALine) {
    // The --report line lacks --autoplay and still reports the missing value, so that check comes
    // before the bot-only rule. A -1 after --frames is read as its value, not as an option. Help
    // also returns false, with the bare word help to tell it from a mistake.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--nope"}, "unknown option --nope"},
        {{"stray"}, "unknown option stray"},
        {{"--scene"}, "missing value after --scene"},
        {{"--headless", "--report"}, "missing value after --report"},
        {{"--frames", "-1"}, "bad value for --frames: -1"},
        {{"--width", "0"}, "bad value for --width: 0"},
        {{"--count", "x", "--autoplay"}, "bad value for --count: x"},
        {{"--seed", "-3"}, "bad value for --seed: -3"},
        {{"--player", "robot", "--autoplay"}, "bad value for --player: robot (expected perfect or human)"},
        {{"--autoplay", "--levels", "3-1"}, "bad value for --levels: 3-1 (expected A-B, 1 <= A <= B <= 100000)"},
        {{"--help"}, "help"},
        {{"-h"}, "help"},
    };
    for (const auto& [line, words] : cases) {
        AppOptions o;
        std::string error;
        EXPECT_FALSE(ParseLine(line, o, error)) << line[0];
        EXPECT_EQ(error, words);
    }
}

TEST(AppOptions, ValuesAndDefaults) {
    AppOptions o;
    std::string error;
    ASSERT_TRUE(ParseLine({"--headless", "--scene", "Sandbox", "--seed", "7", "--scene", "PlayScene", "--fixed-dt",
                           "0.02", "--width", "300", "--autoplay", "--levels", "4", "--shop"},
                          o, error))
        << error;
    EXPECT_TRUE(o.headless && o.autoplay && o.shop);
    EXPECT_EQ(o.scene, "PlayScene");  // the last one counts
    EXPECT_EQ(o.seed, 7u);
    EXPECT_FLOAT_EQ(*o.fixedDt, 0.02f);
    EXPECT_EQ(o.width, 300);
    // A single number is a range of one level, so both ends are 4.
    EXPECT_EQ(o.levelFrom, 4);
    EXPECT_EQ(o.levelTo, 4);
    AppOptions d;
    ASSERT_TRUE(ParseLine({}, d, error));
    EXPECT_EQ(d.scene, "Boot");
    EXPECT_EQ(d.seed, 1u);
    // Without --fixed-dt the step stays empty rather than 0, so a caller has to test it before
    // reading it.
    EXPECT_FALSE(d.fixedDt);
    EXPECT_EQ(d.player, PlayerKind::Perfect);
}

}  // namespace
}  // namespace sk
