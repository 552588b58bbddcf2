/*
 * Checks what the event helpers hand to the two analytics SDKs, by reading back the records of a
 * logging sink. Events meant for both arrive as neighbouring records, app events first and
 * attribution second. The last test covers the text form of the login time.
 */
#include "ads/SentEvent.h"

#include <gtest/gtest.h>

#include "ads/SDKManager.h"
#include "ads/Prepare.h"
#include "platform/services/AnalyticsLog.h"

namespace sk {
namespace {

class Events : public ::testing::Test {
protected:
    void SetUp() override {
        log = std::make_shared<AnalyticsLog>(::testing::TempDir() + "/sent-events.jsonl");
        Analytics::SetSink(log);
        // One test expects events to be dropped before initialisation, so an initialisation left
        // by another test has to be undone.
        AppEvents::Reset();
    }
    void TearDown() override { Analytics::SetSink(nullptr); }
    std::vector<AnalyticsRecord> records() { return log->records(); }
    std::shared_ptr<AnalyticsLog> log;
};

TEST_F(Events, LevelEventsGoToBothSdksUnderTheLevelKey) {
    SentEvent::GameStart("7");
    SentEvent::GameComplete("7");
    SentEvent::GameFail("7");
    auto r = records();
    ASSERT_EQ(r.size(), 6u);
    const char* names[] = {"game_start", "game_complete", "game_fail"};
    for (int i = 0; i < 3; ++i) {
        // Two records per call: game_fail, with i = 2, is found at 4 and 5.
        EXPECT_EQ(r[i * 2].sdk, "app-events");
        EXPECT_EQ(r[i * 2 + 1].sdk, "attribution");
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(r[i * 2 + k].name, names[i]);
            ASSERT_EQ(r[i * 2 + k].params.size(), 1u);
            // The semicolon is part of the key that is sent.
            EXPECT_EQ(r[i * 2 + k].params[0].first, "level;");
            EXPECT_EQ(std::get<std::string>(r[i * 2 + k].params[0].second), "7");
            EXPECT_FALSE(r[i * 2 + k].valueToSum);
        }
    }
}

TEST_F(Events, AdvertisementEventCarriesTypeAndLevel) {
    SDKManager::LogPlayRewardAdEvent("shop_panel", 4);
    auto r = records();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].name, "playRewardAd_shop_panel");
    EXPECT_EQ(std::get<std::string>(r[0].params[0].second), "shop_panel");
    // App events keep the level as an integer, while the attribution record below carries it as
    // text.
    EXPECT_EQ(std::get<int>(r[0].params[1].second), 4);
    EXPECT_EQ(r[1].name, "playRewardAd_shop_panel");
    EXPECT_EQ(std::get<std::string>(r[1].params[1].second), "4");
}

TEST_F(Events, AppEventsOnlyEvents) {
    SDKManager::LogAchievedLevelEvent("3");
    EXPECT_TRUE(records().empty()) << "not sent before the SDK is initialised";
    // The identical call before this line left no record, so initialisation is what makes the
    // difference.
    SDKManager::FBInit();
    SDKManager::LogAchievedLevelEvent("3");
    SDKManager::LogCompletedTutorialEvent("intro", false);
    SDKManager::LogInitiatedCheckoutEvent("c", "t", 2, true, "USD", 4.5);
    auto r = records();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].name, "fb_mobile_level_achieved");
    EXPECT_EQ(r[1].params[1].first, "fb_success");
    // The flag is sent as an integer, so false arrives as 0.
    EXPECT_EQ(std::get<int>(r[1].params[1].second), 0);
    EXPECT_EQ(r[2].params.size(), 5u);
    // The price travels as the event's value to sum, beside the five parameters.
    EXPECT_FLOAT_EQ(*r[2].valueToSum, 4.5f);
    for (const auto& e : r) EXPECT_EQ(e.sdk, "app-events");
}

TEST(LoginTime, TicksSinceYearOneWithTheLocalMarker) {
    // 1970-01-01 is 621355968000000000 ticks after 0001-01-01; bit 63 marks a local time.
    EXPECT_EQ(Prepare::LoginTimeText(0), "-8602016068854775808");
    // The argument counts microseconds: a tick is 100 ns, so 1 adds 10 ticks. Setting bit 63 makes
    // the signed number negative: 621355968000000000 - 9223372036854775808 = -8602016068854775808.
    EXPECT_EQ(Prepare::LoginTimeText(1), "-8602016068854775798");
}

}  // namespace
}  // namespace sk
