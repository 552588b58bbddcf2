/*
 * Checks how analytics events become JSON lines and how the log that stores them stays bounded in
 * memory and on disk. The first test compares serialised text exactly. The fixture test sends
 * events through both SDK front ends and reads the file back. The last two write straight to a log
 * in a temporary directory, numbering events with "n" so that a lost or misplaced one shows.
 */
#include "platform/services/AnalyticsLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/EngineFixture.h"

namespace sk {
namespace {

TEST(AnalyticsLog, OneOrderedObjectPerLine) {
    AnalyticsRecord r{"app-events", "fb_mobile_initiated_checkout", {{"fb_content_id", std::string("a")}, {"fb_num_items", 2}}, 1.5f, std::nullopt};
    EXPECT_EQ(AnalyticsLog::ToJsonLine(r),
              R"({"sdk":"app-events","name":"fb_mobile_initiated_checkout","params":{"fb_content_id":"a","fb_num_items":2},"valueToSum":1.5})");
    // Empty optionals leave no key behind, not even a null, and the semicolon in the key passes
    // through unescaped.
    AnalyticsRecord plain{"attribution", "game_start", {{"level;", std::string("7")}}, std::nullopt, std::nullopt};
    EXPECT_EQ(AnalyticsLog::ToJsonLine(plain), R"({"sdk":"attribution","name":"game_start","params":{"level;":"7"}})");
}

class AnalyticsDefaultLog : public test::EngineFixture {};

TEST_F(AnalyticsDefaultLog, BothSdksAppendToTheDataDirectory) {
    Analytics::SetSink(nullptr);
    AppEvents::LogAppEvent("game_start", std::nullopt, {{"level;", std::string("3")}});
    Attribution::SendEvent("game_start", {{"level;", "3"}});
    std::ifstream in(dataDir() + "/analytics.jsonl");
    std::string first, second, third;
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_EQ(first, R"({"sdk":"app-events","name":"game_start","params":{"level;":"3"}})");
    EXPECT_EQ(second, R"({"sdk":"attribution","name":"game_start","params":{"level;":"3"}})");
    // A failed third read proves that each call wrote one line and neither event was logged twice.
    EXPECT_FALSE(std::getline(in, third));
}

TEST(AnalyticsLog, ALongRunKeepsEveryLineButOnlyTheLatestRecords) {
    std::string dir = test::MakeTempDir("analytics");
    AnalyticsLog log(dir + "/analytics.jsonl");
    for (int i = 0; i < 5000; ++i) log.Write({"app-events", "game_start", {{"n", i}}, std::nullopt, std::nullopt});
    auto kept = log.records();
    ASSERT_EQ(kept.size(), AnalyticsLog::KEPT_RECORDS);
    EXPECT_EQ(std::get<int>(kept.back().params[0].second), 4999);
    // Together with the size and the last index, this shows that the oldest records are the ones
    // dropped.
    EXPECT_EQ(std::get<int>(kept.front().params[0].second), static_cast<int>(5000 - AnalyticsLog::KEPT_RECORDS));
    // The log is still open here, so lines must reach the file without waiting for its destructor.
    std::ifstream in(dir + "/analytics.jsonl");
    int lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    EXPECT_EQ(lines, 5000);
    std::filesystem::remove_all(dir);
}

// Past its bound the file is moved aside once and begun again: the recent events stay, the disk
// use stays under twice the bound, also across runs that reopen it.
TEST(AnalyticsLog, TheFileIsBoundedAndKeepsTheRecentEvents) {
    std::string dir = test::MakeTempDir("analytics");
    const std::string path = dir + "/analytics.jsonl";
    const uintmax_t bound = 2000;
    // Counts on across the runs, so the last event is number 899. At about 60 bytes a line, 2000
    // bytes hold some 33 events, so each run passes the bound several times.
    int written = 0;
    for (int run = 0; run < 3; ++run) {
        AnalyticsLog log(path, bound);
        for (int i = 0; i < 300; ++i) log.Write({"app-events", "game_start", {{"n", written++}}, std::nullopt, std::nullopt});
    }
    EXPECT_LE(std::filesystem::file_size(path), bound);
    EXPECT_LE(std::filesystem::file_size(path + ".1"), bound);
    std::ifstream older(path + ".1"), in(path);
    std::string first, line, last;
    std::getline(older, first);
    while (std::getline(in, line)) last = line;
    EXPECT_EQ(last, AnalyticsLog::ToJsonLine({"app-events", "game_start", {{"n", written - 1}}, std::nullopt, std::nullopt}));
    // The older file must begin with a whole record, not the tail of a split one.
    EXPECT_EQ(first.rfind(R"({"sdk":"app-events")", 0), 0u);
    // Two entries, the file and its ".1": repeated moves replace the older file instead of piling
    // up.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 2);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sk
