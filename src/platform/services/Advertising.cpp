/*
 * Passes the game's ad calls to one process-wide backend and carries the backend's events back to
 * each advertisement's handlers. LoadAd and Show fetch the current network and hand it the ad as a
 * shared pointer; the answers come in through Deliver, which runs the matching handler under the
 * ad's own lock. Load, open and close events are handled in the base class, the rest in the
 * subclass's DeliverOwn.
 */
#include "platform/services/Advertising.h"

#include "platform/services/AdSimulator.h"

namespace sk {
namespace {

std::mutex gNetworkMutex;
std::shared_ptr<AdNetwork> gNetwork;

}  // namespace

AdRequestBuilder& AdRequestBuilder::AddMediationExtras(MediationExtras extras) {
    // Appends without merging: two extras for the same network stay two entries, in the order
    // added.
    request_.extras.push_back(std::move(extras));
    return *this;
}

void Advertisement::LoadAd(const AdRequest& request) { Advertising::network()->Load(shared_from_this(), request); }

void Advertisement::Show() { Advertising::network()->Show(shared_from_this()); }

void Advertisement::ClearHandlers() {
    std::lock_guard<std::recursive_mutex> lock(handlerMutex_);
    OnAdLoaded = nullptr;
    OnAdFailedToLoad = nullptr;
    OnAdOpening = nullptr;
    OnAdClosed = nullptr;
    ClearOwnHandlers();
}

void Advertisement::Deliver(AdEvent event, const std::string& message, const std::string& rewardType,
                            double rewardAmount) {
    // The lock is recursive, so a handler can cause another delivery to the same ad on its own
    // thread without deadlock.
    std::lock_guard<std::recursive_mutex> lock(handlerMutex_);
    switch (event) {
        case AdEvent::Loaded:
            if (OnAdLoaded) OnAdLoaded();
            return;
        case AdEvent::FailedToLoad:
            if (OnAdFailedToLoad) OnAdFailedToLoad(message);
            return;
        case AdEvent::Opening:
            if (OnAdOpening) OnAdOpening();
            return;
        case AdEvent::Closed:
            if (OnAdClosed) OnAdClosed();
            return;
        default:
            DeliverOwn(event, message, rewardType, rewardAmount);
    }
}

std::shared_ptr<RewardedAd> RewardedAd::Create(std::string adUnitId) {
    // The constructor is private, so std::make_shared could not call it; shared ownership is
    // required because LoadAd and Show use shared_from_this.
    return std::shared_ptr<RewardedAd>(new RewardedAd(std::move(adUnitId)));
}

void RewardedAd::DeliverOwn(AdEvent event, const std::string& message, const std::string& rewardType,
                            double rewardAmount) {
    // Other events that reach this kind, such as LeavingApplication, have no handler here and are
    // dropped.
    if (event == AdEvent::FailedToShow && OnAdFailedToShow) OnAdFailedToShow(message);
    if (event == AdEvent::UserEarnedReward && OnUserEarnedReward) OnUserEarnedReward(rewardType, rewardAmount);
}

void RewardedAd::ClearOwnHandlers() {
    OnAdFailedToShow = nullptr;
    OnUserEarnedReward = nullptr;
}

std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string adUnitId) {
    return std::shared_ptr<InterstitialAd>(new InterstitialAd(std::move(adUnitId)));
}

void InterstitialAd::DeliverOwn(AdEvent event, const std::string&, const std::string&, double) {
    if (event == AdEvent::LeavingApplication && OnAdLeavingApplication) OnAdLeavingApplication();
}

void InterstitialAd::ClearOwnHandlers() { OnAdLeavingApplication = nullptr; }

std::shared_ptr<BannerView> BannerView::Create(std::string adUnitId, AdSize size, AdPosition position) {
    return std::shared_ptr<BannerView>(new BannerView(std::move(adUnitId), size, position));
}

void BannerView::DeliverOwn(AdEvent event, const std::string&, const std::string&, double) {
    if (event == AdEvent::LeavingApplication && OnAdLeavingApplication) OnAdLeavingApplication();
}

void BannerView::ClearOwnHandlers() { OnAdLeavingApplication = nullptr; }

void Advertising::SetNetwork(std::shared_ptr<AdNetwork> network) {
    std::lock_guard<std::mutex> lock(gNetworkMutex);
    gNetwork = std::move(network);
}

std::shared_ptr<AdNetwork> Advertising::network() {
    // The lock covers only the pointer. Callers get their own shared_ptr and use it after the lock
    // is released, so SetNetwork cannot destroy a backend in mid-call, and a handler may call
    // LoadAd without locking this mutex twice.
    std::lock_guard<std::mutex> lock(gNetworkMutex);
    if (!gNetwork) gNetwork = std::make_shared<AdSimulator>();
    return gNetwork;
}

bool Advertising::hasNetwork() {
    // Unlike network(), asking here does not create the simulator.
    std::lock_guard<std::mutex> lock(gNetworkMutex);
    return gNetwork != nullptr;
}

void Advertising::Initialize(std::function<void()> onComplete) { network()->Initialize(std::move(onComplete)); }

void Advertising::SetRequestConfiguration(const RequestConfiguration& configuration) {
    network()->SetRequestConfiguration(configuration);
}

}  // namespace sk
