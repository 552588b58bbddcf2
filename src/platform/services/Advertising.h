#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace sk {

// The advertising SDK as the game sees it. A network backend (the desktop simulator, or a phone
// SDK's wrapper) loads and shows the advertisements; its event callbacks may arrive on any thread,
// so handlers must only do thread-safe work (raise atomic flags, log, set the time scale).

// Extras of a mediated network: which of its placements a request may fill from.
struct MediationExtras {
    std::string network;
    std::vector<std::string> placementIds;
};

struct AdRequest {
    std::vector<MediationExtras> extras;
};

class AdRequestBuilder {
public:
    AdRequestBuilder& AddMediationExtras(MediationExtras extras);
    AdRequest Build() const { return request_; }

private:
    AdRequest request_;
};

struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;
};

enum class AdKind { Rewarded, Interstitial, Banner };
enum class AdSize { Banner };  // the standard 320 x 50 banner
enum class AdPosition { Bottom };

enum class AdEvent { Loaded, FailedToLoad, Opening, FailedToShow, UserEarnedReward, Closed, LeavingApplication };

// One advertisement object: serves one load and one showing. Attach handlers before LoadAd.
class Advertisement : public std::enable_shared_from_this<Advertisement> {
public:
    virtual ~Advertisement() = default;

    AdKind kind() const { return kind_; }
    const std::string& adUnitId() const { return adUnitId_; }

    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& message)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void()> OnAdClosed;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return loaded_.load(); }
    void Show();

    // Drops every handler; waits for a handler that is running on another thread to return.
    void ClearHandlers();

    // Backend side: runs the handler of `event` under the handler lock.
    void Deliver(AdEvent event, const std::string& message = {}, const std::string& rewardType = {},
                 double rewardAmount = 0);
    void SetLoaded(bool loaded) { loaded_.store(loaded); }

protected:
    Advertisement(AdKind kind, std::string adUnitId) : kind_(kind), adUnitId_(std::move(adUnitId)) {}
    virtual void DeliverOwn(AdEvent event, const std::string& message, const std::string& rewardType,
                            double rewardAmount) {}
    virtual void ClearOwnHandlers() {}

private:
    AdKind kind_;
    std::string adUnitId_;
    std::atomic<bool> loaded_{false};
    std::recursive_mutex handlerMutex_;
};

class RewardedAd final : public Advertisement {
public:
    static std::shared_ptr<RewardedAd> Create(std::string adUnitId);

    std::function<void(const std::string& message)> OnAdFailedToShow;
    std::function<void(const std::string& rewardType, double amount)> OnUserEarnedReward;

private:
    explicit RewardedAd(std::string adUnitId) : Advertisement(AdKind::Rewarded, std::move(adUnitId)) {}
    void DeliverOwn(AdEvent event, const std::string& message, const std::string& rewardType,
                    double rewardAmount) override;
    void ClearOwnHandlers() override;
};

class InterstitialAd final : public Advertisement {
public:
    static std::shared_ptr<InterstitialAd> Create(std::string adUnitId);

    std::function<void()> OnAdLeavingApplication;

private:
    explicit InterstitialAd(std::string adUnitId) : Advertisement(AdKind::Interstitial, std::move(adUnitId)) {}
    void DeliverOwn(AdEvent event, const std::string& message, const std::string& rewardType,
                    double rewardAmount) override;
    void ClearOwnHandlers() override;
};

// A banner shows itself on Show() once loaded and stays until the game ends.
class BannerView final : public Advertisement {
public:
    static std::shared_ptr<BannerView> Create(std::string adUnitId, AdSize size, AdPosition position);

    std::function<void()> OnAdLeavingApplication;

    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

private:
    BannerView(std::string adUnitId, AdSize size, AdPosition position)
        : Advertisement(AdKind::Banner, std::move(adUnitId)), size_(size), position_(position) {}
    void DeliverOwn(AdEvent event, const std::string& message, const std::string& rewardType,
                    double rewardAmount) override;
    void ClearOwnHandlers() override;
    AdSize size_;
    AdPosition position_;
};

// What a network backend does. Load and Show are called from game code (main thread) and from
// handlers (any thread); Tick from the engine's frame, on the main thread.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    virtual void Load(const std::shared_ptr<Advertisement>& ad, const AdRequest& request) = 0;
    virtual void Show(const std::shared_ptr<Advertisement>& ad) = 0;
    // Advances the network's own clock by the frame's real (unscaled) time.
    virtual void Tick(float unscaledDeltaTime) {}
};

// The SDK's entry points. The app installs the backend; without one, a default simulator is made.
class Advertising {
public:
    static void SetNetwork(std::shared_ptr<AdNetwork> network);
    static std::shared_ptr<AdNetwork> network();
    static bool hasNetwork();

    static void Initialize(std::function<void()> onComplete);
    static void SetRequestConfiguration(const RequestConfiguration& configuration);
};

}  // namespace sk
