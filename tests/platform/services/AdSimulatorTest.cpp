/*
 * Drives a simulated ad network with hand-fed ticks and checks which events reach an
 * advertisement, in what order and on which thread. Each test fills in settings, installs a
 * simulator through Network before it creates an advertisement, and lets a Recorder collect what
 * the handlers report. Requests such as LoadAd, Show and CloseShowing are followed by at least one
 * Tick, because their events are delivered there. The events are read straight after Tick, so the
 * tests depend on callbacks having run by the time it returns, even when another thread runs them.
 */
#include "platform/services/AdSimulator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sk {
namespace {

// Records the events of one advertisement, and on which thread they arrived.
struct Recorder {
    // Handlers may add from the simulator's callback thread while the test thread takes, so both
    // go through this lock.
    std::mutex mutex;
    std::vector<std::string> events;
    std::thread::id lastThread;

    void Add(std::string e) {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(std::move(e));
        lastThread = std::this_thread::get_id();
    }
    // Hands over the events and leaves the list empty, so each check sees only what arrived since
    // the previous Take.
    std::vector<std::string> Take() {
        std::lock_guard<std::mutex> lock(mutex);
        return std::exchange(events, {});
    }
};

// The handlers hold the recorder by reference, so it must outlive the advertisement. The tests
// declare it first, which destroys it last.
std::shared_ptr<RewardedAd> MakeRewarded(Recorder& r) {
    auto ad = RewardedAd::Create("unit-rewarded");
    ad->OnAdLoaded = [&r] { r.Add("loaded"); };
    ad->OnAdFailedToLoad = [&r](const std::string& m) { r.Add("failed:" + m); };
    ad->OnAdOpening = [&r] { r.Add("opening"); };
    ad->OnAdFailedToShow = [&r](const std::string& m) { r.Add("failedToShow:" + m); };
    ad->OnUserEarnedReward = [&r](const std::string&, double) { r.Add("reward"); };
    ad->OnAdClosed = [&r] { r.Add("closed"); };
    return ad;
}

// A simulator installed as the ad network for one test, taken down again at its end.
struct Network {
    std::shared_ptr<AdSimulator> sim;
    explicit Network(const AdSimulatorSettings& s) : sim(std::make_shared<AdSimulator>(s)) {
        Advertising::SetNetwork(sim);
    }
    // The network is global to the process; without this the next test would still find this
    // test's simulator installed.
    ~Network() { Advertising::SetNetwork(nullptr); }
    AdSimulator* operator->() const { return sim.get(); }
    AdSimulator& operator*() const { return *sim; }
};

void RunFor(AdSimulator& sim, float seconds, float dt = 1.0f / 60) {
    for (float t = 0; t < seconds; t += dt) sim.Tick(dt);
}

TEST(AdSimulator, LoadsAfterLatencyOnItsOwnThread) {
    AdSimulatorSettings s;
    s.loadLatency = 0.5f;
    Network sim(s);
    Recorder r;
    auto ad = MakeRewarded(r);
    ad->LoadAd({});
    // 0.4 s is short of the 0.5 s latency; the further 0.2 s below brings the total to 0.6 s and
    // completes the load.
    RunFor(*sim, 0.4f);
    EXPECT_TRUE(r.Take().empty());
    EXPECT_FALSE(ad->IsLoaded());
    RunFor(*sim, 0.2f);
    EXPECT_EQ(r.Take(), std::vector<std::string>{"loaded"});
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_NE(r.lastThread, std::this_thread::get_id());
}

TEST(AdSimulator, RewardedRunsToItsEndThenWaitsForTheClose) {
    AdSimulatorSettings s;
    s.loadLatency = 0;
    s.rewardedSeconds = 2;
    Network sim(s);
    Recorder r;
    auto ad = MakeRewarded(r);
    ad->LoadAd({});
    sim->Tick(0.01f);
    // Discards the "loaded" event so that the next check starts from the showing.
    r.Take();
    ad->Show();
    // Checked before any Tick: Show itself uses up the loaded state.
    EXPECT_FALSE(ad->IsLoaded()) << "one object serves one showing";
    sim->Tick(0.01f);
    EXPECT_EQ(r.Take(), std::vector<std::string>{"opening"});
    RunFor(*sim, 1.5f);
    EXPECT_TRUE(sim->showing().active);
    EXPECT_GT(sim->showing().secondsLeft, 0.0f);
    // About 2.5 s have now run against a length of 2 s, so the reward is due, but the showing
    // stays active until CloseShowing.
    RunFor(*sim, 1.0f);
    EXPECT_EQ(r.Take(), std::vector<std::string>{"reward"});
    EXPECT_TRUE(sim->showing().active) << "the viewer closes it";
    sim->CloseShowing();
    sim->Tick(0.01f);
    EXPECT_EQ(r.Take(), std::vector<std::string>{"closed"});
    EXPECT_FALSE(sim->showing().active);
}

TEST(AdSimulator, ViewerWhoClosesEarlyGetsNoReward) {
    AdSimulatorSettings s;
    s.loadLatency = 0;
    s.viewer = AdViewer::CloseEarly;
    s.closeEarlyAfter = 1;
    Network sim(s);
    Recorder r;
    auto ad = MakeRewarded(r);
    ad->LoadAd({});
    sim->Tick(0.01f);
    ad->Show();
    RunFor(*sim, 3);
    // Nothing was taken after the load, so the list covers the whole life of the advertisement,
    // and the missing "reward" is the point of the test.
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST(AdSimulator, FillAndForcedFailures) {
    AdSimulatorSettings s;
    s.loadLatency = 0;
    s.failNextLoads = 1;
    Network sim(s);
    Recorder r;
    auto first = MakeRewarded(r);
    first->LoadAd({});
    sim->Tick(0.01f);
    EXPECT_EQ(r.Take(), std::vector<std::string>{"failed:Network error"});
    // The load failed, so Show must report an error through its own handler instead of opening.
    first->Show();
    sim->Tick(0.01f);
    EXPECT_EQ(r.Take(), std::vector<std::string>{"failedToShow:Ad is not ready"});

    // The forced failure is cleared as well, so that the second load can fail only for lack of
    // fill.
    s.failNextLoads = 0;
    s.fill = 0;
    sim->SetSettings(s);
    auto second = MakeRewarded(r);
    second->LoadAd({});
    sim->Tick(0.01f);
    EXPECT_EQ(r.Take(), std::vector<std::string>{"failed:No fill"});
}

// Handlers run under the advertisement's lock, so clearing them waits for a running one.
TEST(AdSimulator, DroppedAdvertisementGetsNoCallbacks) {
    AdSimulatorSettings s;
    s.loadLatency = 0.1f;
    Network sim(s);
    Recorder r;
    auto ad = MakeRewarded(r);
    ad->LoadAd({});
    // Dropped while the load is still pending; the 0.5 s that follow run well past the 0.1 s
    // latency, when "loaded" would have been due.
    ad.reset();
    RunFor(*sim, 0.5f);
    EXPECT_TRUE(r.Take().empty());
}

TEST(AdSimulator, BannerShowsOnceLoadedAndReportsATap) {
    AdSimulatorSettings s;
    s.loadLatency = 0;
    Network sim(s);
    Recorder r;
    auto banner = BannerView::Create("unit-banner", AdSize::Banner, AdPosition::Bottom);
    // Show is called from inside the load callback, so the simulator must accept calls back into
    // the banner while it delivers an event.
    banner->OnAdLoaded = [&] { r.Add("loaded"); banner->Show(); };
    banner->OnAdOpening = [&r] { r.Add("opening"); };
    banner->LoadAd({});
    // Even with zero latency the load does not finish inside LoadAd; it takes the next Tick.
    EXPECT_FALSE(sim->bannerVisible());
    sim->Tick(0.01f);
    EXPECT_TRUE(sim->bannerVisible());
    sim->ClickBanner();
    sim->Tick(0.01f);
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"loaded", "opening"}));
    // The load handler refers to the local banner variable, so it is removed while that variable
    // is still alive.
    banner->ClearHandlers();
}

// Threadless (the web build): the same events on the same frames as with the callback thread,
// delivered on the caller's thread inside Tick.
TEST(AdSimulator, ThreadlessDeliversTheSameEventsOnTheSameFrames) {
    // Plays one advertisement from load to close and returns entries such as "30:loaded", frame
    // number first, so that comparing two runs compares timing as well as order.
    auto play = [](bool callbackThread, std::thread::id& thread) {
        AdSimulatorSettings s;
        s.loadLatency = 0.5f;
        s.rewardedSeconds = 1;
        s.viewer = AdViewer::WatchToEnd;
        s.callbackThread = callbackThread;
        Network sim(s);
        Recorder r;
        std::vector<std::string> timeline;
        auto ad = MakeRewarded(r);
        ad->OnAdLoaded = [&r, &ad] { r.Add("loaded"); ad->Show(); };
        ad->LoadAd({});
        // 150 frames are 2.5 s, enough for 0.5 s of loading, 1 s of showing and the close.
        for (int frame = 0; frame < 150; ++frame) {
            sim->Tick(1.0f / 60);
            for (auto& e : r.Take()) timeline.push_back(std::to_string(frame) + ":" + e);
        }
        thread = r.lastThread;
        ad->ClearHandlers();
        return timeline;
    };
    std::thread::id threaded, threadless;
    auto expected = play(true, threaded);
    // Loaded, opening, reward and closed. Without this count two empty timelines would also
    // compare equal.
    EXPECT_EQ(expected.size(), 4u);
    EXPECT_EQ(play(false, threadless), expected);
    EXPECT_EQ(threadless, std::this_thread::get_id());
    EXPECT_NE(threaded, std::this_thread::get_id());
}

}  // namespace
}  // namespace sk
