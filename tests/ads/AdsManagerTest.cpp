/*
 * Runs the advertisement manager against the desktop simulator and checks when an advertisement
 * shows, when the stored action runs and which events are logged. The fixture builds a bare scene
 * with a game manager in the Start phase, sets the pacing limits and waits for the first
 * advertisements to load. Tests then move time by frames or seconds, because a request takes
 * effect on a later frame than the call. The saved level, the stored action and the simulator's
 * settings are the shared inputs they vary.
 */
#include "ads/AdsManager.h"

#include <gtest/gtest.h>

#include "ads/SDKManager.h"
#include "level/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/services/AnalyticsLog.h"
#include "platform/services/DesktopServices.h"
#include "platform/ui/Text.h"
#include "support/SceneFixture.h"
#include "ui/Toast.h"

namespace sk {
namespace {

class AdsScene : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        log = std::make_shared<AnalyticsLog>(dataDir() + "/events.jsonl");
        Analytics::SetSink(log);
        sim = DesktopServices::simulator();
        AdSimulatorSettings s = sim->settings();
        s.loadLatency = 0.1f;
        s.viewer = AdViewer::WatchToEnd;
        sim->SetSettings(s);
        // The action is static, so one left by an earlier test would still be pending here.
        AdsManager::successCallback = nullptr;

        GameObject* holder = GameObject::Create("Controller");
        holder->SetActive(false);  // only the phase is needed, not the level set-up
        gm = holder->AddComponent<GameManager>();
        GameManager::instance = gm;
        Hunt::current = gm;
        gm->gp = GamePhase::Start;

        ads = GameObject::Create("Ads")->AddComponent<AdsManager>();
        Step();
        // Set after the component's first frame, so the test's numbers replace whatever that frame
        // set.
        ads->aimInterstitialAdTime = 30;
        ads->InterstitialLevel = 3;
        ads->InterstitialAdTime = 0;
        ads->InitAd();
        SDKManager::adsManager = ads;
        // Longer than the 0.1 s load latency, so both kinds of advertisement are ready when a test
        // begins.
        StepSeconds(0.5f);
    }
    void TearDown() override {
        Analytics::SetSink(nullptr);
        SceneFixture::TearDown();
    }
    int Count(const std::string& name) {
        int n = 0;
        // An event is logged once per SDK; counting a single SDK gives one per event.
        for (const auto& r : log->records()) n += r.name == name && r.sdk == "app-events";
        return n;
    }
    bool Paced(int level) { return ads->ShowInterstitialAd("interstitial_complete", level, true); }

    std::shared_ptr<AnalyticsLog> log;
    std::shared_ptr<AdSimulator> sim;
    GameManager* gm = nullptr;
    AdsManager* ads = nullptr;
};

// Interstitial level 3, interval 30 s.
TEST_F(AdsScene, PacedInterstitialsWaitForTheLevelAndThePlayTime) {
    // 40 s is past the interval, yet the timer stays at 0 up to and including level 3. The result
    // is true because an advertisement is loaded, not because it shows.
    for (int level : {1, 2, 3}) {
        PlayerPrefs::SetInt("Level", level);
        StepSeconds(40);
        EXPECT_TRUE(Paced(level)) << "loaded";
        EXPECT_FALSE(sim->showing().active) << "level " << level;
        EXPECT_FLOAT_EQ(ads->InterstitialAdTime, 0);
    }
    PlayerPrefs::SetInt("Level", 4);
    StepSeconds(29);
    // This refused request must leave the timer running: 29 + 1.5 = 30.5 s passes the 30 s
    // interval only if the 29 s are kept.
    Paced(4);
    EXPECT_FALSE(sim->showing().active);
    StepSeconds(1.5f);
    EXPECT_TRUE(Paced(4));
    // The timer restarts at the request, one frame before the advertisement is on screen.
    EXPECT_FLOAT_EQ(ads->InterstitialAdTime, 0);
    Step();
    EXPECT_TRUE(sim->showing().active);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0) << "game time stops while it shows";
    float shown = ads->InterstitialAdTime;
    StepSeconds(2);
    EXPECT_FLOAT_EQ(ads->InterstitialAdTime, shown) << "the time it is open does not count";
    StepSeconds(3);  // it runs 3 s and closes; the next one loads
    EXPECT_FALSE(sim->showing().active);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    // The advertisement took 3 of the last 5 s, so about 2 + 25 = 27 s of play have counted, short
    // of 30.
    StepSeconds(25);
    Paced(4);
    Step();
    EXPECT_FALSE(sim->showing().active) << "another 30 s of play first";
    EXPECT_EQ(Count("playInterstitialAd_interstitial_complete"), 1);
}

TEST_F(AdsScene, PacingTimerStandsStillBeforeTheLevelStarts) {
    PlayerPrefs::SetInt("Level", 5);
    // Level 5 and 40 s would satisfy both limits, so the phase alone holds the timer at 0.
    gm->gp = GamePhase::Prepare;
    StepSeconds(40);
    EXPECT_FLOAT_EQ(ads->InterstitialAdTime, 0);
}

TEST_F(AdsScene, UnpacedRequestShowsAndLeavesTheTimer) {
    PlayerPrefs::SetInt("Level", 5);
    StepSeconds(10);
    float before = ads->InterstitialAdTime;
    // After 10 s a paced request would be refused; passing false skips the interval.
    EXPECT_TRUE(ads->ShowInterstitialAd("test", 5, false));
    Step();
    EXPECT_TRUE(sim->showing().active);
    EXPECT_NEAR(ads->InterstitialAdTime, before, 0.02f) << "not reset: it goes on counting";
}

TEST_F(AdsScene, RewardActionRunsOnceAfterTheReward) {
    int runs = 0;
    ASSERT_TRUE(ads->ShowRewardAd("reward_money_x3", 2));
    // Set after the request was accepted: the action is read when the reward arrives, not when the
    // advertisement is asked for.
    AdsManager::successCallback = [&runs] { ++runs; };
    Step();
    EXPECT_EQ(runs, 0) << "not while the advertisement is on";
    StepSeconds(8);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(AdsManager::successCallback);
    StepSeconds(2);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Count("playRewardAd_reward_money_x3"), 1);
}

TEST_F(AdsScene, EarlyCloseRunsTheActionOnlyWhenAnInterstitialCloses) {
    AdSimulatorSettings s = sim->settings();
    s.viewer = AdViewer::CloseEarly;
    s.closeEarlyAfter = 1;
    sim->SetSettings(s);
    int runs = 0;
    ASSERT_TRUE(ads->ShowRewardAd("reward_level", 4));
    AdsManager::successCallback = [&runs] { ++runs; };
    StepSeconds(3);
    EXPECT_EQ(runs, 0) << "no payout without the reward";
    // The unrewarded action is still stored at this point, so the close of the next advertisement
    // finds it.
    ASSERT_TRUE(ads->ShowInterstitialAd("test", 4, false));
    StepSeconds(3);
    EXPECT_EQ(runs, 1) << "the interstitial's close raises the same flag";
}

TEST_F(AdsScene, NoAdvertisementShowsTheTipOnTheNextFrame) {
    ASSERT_NE(Spawn("Prefabs/Canvas"), nullptr);
    GameObject* toast = GameObject::Find("Canvas")->transform()->Find("Toast")->gameObject();
    AdSimulatorSettings s = sim->settings();
    // With no fill, the two loads below come back empty and replace the advertisements loaded in
    // SetUp.
    s.fill = 0;
    sim->SetSettings(s);
    ads->CreateAndLoadRewardedAd("unit");
    ads->CreateAndLoadInterstitialAd("unit");
    StepSeconds(0.5f);

    EXPECT_FALSE(ads->ShowRewardAd("shop_getmoney", 3));
    EXPECT_FALSE(toast->activeSelf());
    Step();
    EXPECT_TRUE(toast->activeSelf());
    EXPECT_EQ(toast->GetComponent<Toast>()->toastText->text, "No ads now, try later :(");
    // Long enough for the tip to hide again, so the next check can see only a new one.
    StepSeconds(2);

    PlayerPrefs::SetInt("Level", 4);
    EXPECT_FALSE(Paced(4));
    Step();
    EXPECT_FALSE(toast->activeSelf()) << "the interval is not reached: no tip";
    // Now the paced request is due, and only then does a missing advertisement bring up the tip.
    StepSeconds(31);
    EXPECT_FALSE(Paced(4));
    Step();
    EXPECT_TRUE(toast->activeSelf());
    EXPECT_EQ(Count("playRewardAd_shop_getmoney"), 0);
}

TEST_F(AdsScene, BannerTapSendsOneClickEventWithTheSavedLevel) {
    PlayerPrefs::SetInt("Level", 6);
    Step();
    ASSERT_TRUE(sim->bannerVisible());
    sim->ClickBanner();
    Step();
    int found = 0;
    for (const auto& r : log->records())
        if (r.name == "ClickBanner") {
            ++found;
            ASSERT_EQ(r.params.size(), 1u);
            EXPECT_EQ(r.params[0].first, "level");
            // The same level goes out as a number to one SDK and as text to the other; std::get
            // throws on the wrong type, which fails the test.
            if (r.sdk == "app-events") EXPECT_EQ(std::get<int>(r.params[0].second), 6);
            else EXPECT_EQ(std::get<std::string>(r.params[0].second), "6");
        }
    EXPECT_EQ(found, 2) << "one event, to both SDKs";
}

}  // namespace
}  // namespace sk
