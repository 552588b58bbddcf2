#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/Advertising.h"

namespace sk {

// How the simulated viewer treats a full-screen advertisement.
enum class AdViewer {
    Manual,      // waits for a tap on the overlay's close button (a person, or the bot)
    WatchToEnd,  // closes the advertisement as soon as it has run to its end
    CloseEarly,  // closes it after closeEarlyAfter seconds, before a rewarded ad pays
};

struct AdSimulatorSettings {
    float fill = 1;                  // chance that a load is filled
    float loadLatency = 0.5f;        // seconds from a load to its answer
    int failNextLoads = 0;           // this many loads fail with a network error first
    float initLatency = 0.1f;        // seconds from Initialize to its completion
    float rewardedSeconds = 5;       // running time of a rewarded advertisement
    float interstitialSeconds = 3;   // running time of an interstitial
    AdViewer viewer = AdViewer::Manual;
    float closeEarlyAfter = 1;       // seconds, for AdViewer::CloseEarly
    uint32_t seed = 1;               // fill draws use their own generator, never the game's
    // Tick waits until the callbacks it made due have run on the callback thread. Keeps headless
    // runs and tests replayable; the window build may let them arrive whenever they arrive.
    bool waitForCallbacks = true;
    // No thread of its own (the web has none without -pthread): Tick delivers what is due itself,
    // in the same order the thread would.
    bool callbackThread = true;
};

// What a full-screen advertisement on show looks like right now (for the overlay).
struct AdShowing {
    bool active = false;
    AdKind kind = AdKind::Interstitial;
    std::string adUnitId;
    float secondsLeft = 0;  // countdown to the end of the advertisement
    bool rewarded = false;  // a rewarded ad has paid
};

// A desktop ad network: loads fill after a latency, full-screen ads run a countdown, callbacks
// arrive on the simulator's own thread (or inside Tick, threadless). Its clock advances only with Tick.
class AdSimulator final : public AdNetwork {
public:
    explicit AdSimulator(AdSimulatorSettings settings = {});
    ~AdSimulator() override;

    void Initialize(std::function<void()> onComplete) override;
    void SetRequestConfiguration(const RequestConfiguration& configuration) override;
    void Load(const std::shared_ptr<Advertisement>& ad, const AdRequest& request) override;
    void Show(const std::shared_ptr<Advertisement>& ad) override;
    void Tick(float unscaledDeltaTime) override;

    // The viewer's actions, from the main thread (overlay buttons, tests).
    void CloseShowing();
    void ClickBanner();

    AdShowing showing() const;
    bool bannerVisible() const;
    // A banner was asked for: its band stays reserved from then on, so the interface does not
    // jump under the player's finger when the banner arrives.
    bool bannerRequested() const;
    std::shared_ptr<BannerView> banner() const;
    const AdSimulatorSettings& settings() const { return settings_; }
    void SetSettings(const AdSimulatorSettings& settings);
    RequestConfiguration requestConfiguration() const;
    double clock() const;

private:
    struct Pending {
        double due;
        uint64_t order;
        std::weak_ptr<Advertisement> ad;
        AdEvent event;
        std::string message;
        std::function<void()> call;  // a plain callback (initialisation) instead of an ad event
    };
    void Post(double due, const std::shared_ptr<Advertisement>& ad, AdEvent event, std::string message = {});
    void PostCall(double due, std::function<void()> call);
    void Run();
    void DeliverDueInline(std::unique_lock<std::mutex>& lock);
    std::vector<Pending>::iterator NextDueLocked();
    static void Deliver(Pending& p);
    bool HasDueLocked() const;
    float RunningTime(AdKind kind) const;
    void AdvanceShowingLocked();
    void CloseShowingLocked();

    AdSimulatorSettings settings_;
    RequestConfiguration configuration_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<Pending> queue_;
    uint64_t nextOrder_ = 0;
    bool delivering_ = false;
    bool released_ = false;  // the callback thread may deliver what is due
    bool stop_ = false;
    double clock_ = 0;
    std::mt19937 fillRandom_;

    std::shared_ptr<Advertisement> showingAd_;
    double showStarted_ = 0;
    bool showingRewarded_ = false;
    std::shared_ptr<BannerView> banner_;
    bool bannerVisible_ = false;
    bool bannerRequested_ = false;

    std::thread thread_;
};

}  // namespace sk
