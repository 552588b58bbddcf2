/*
 * Keeps one rewarded ad, one interstitial and one banner loaded, and turns the SDK's events into
 * game actions on the main thread. InitAd builds the requests and creates all three ads; closing a
 * rewarded ad or an interstitial loads its successor. Handlers may run on another thread, so they
 * leave reward and close results in the flag isSuccessCallback, which Update consumes to run
 * successCallback. A show request that finds no loaded ad uses isPlayFail in the same way to bring
 * up a tip. adsMutex_ guards the current ad pointers, which the rest of the code reads through the
 * current... getters.
 */
#include "ads/AdsManager.h"

#include "ads/SDKManager.h"
#include "data/G.h"
#include "data/GameData.h"
#include "data/Progress.h"
#include "level/GameManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Reflect.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"

namespace sk {

// Holds one pending action, shared by all instances because it is static. Update runs it once,
// after a reward is earned or an interstitial closes, and then empties it.
std::function<void()> AdsManager::successCallback;
bool AdsManager::isCanPlayAd = false;

SK_COMPONENT(AdsManager, Behaviour) {
    r.Field("aimInterstitialAdTime", &AdsManager::aimInterstitialAdTime);
    r.Field("InterstitialAdTime", &AdsManager::InterstitialAdTime);
    r.Field("InterstitialLevel", &AdsManager::InterstitialLevel);
    r.Field("rewardedAdId", &AdsManager::rewardedAdId);
    r.Field("interstitialAdId", &AdsManager::interstitialAdId);
    r.Field("bannerViewAdId", &AdsManager::bannerViewAdId);
    r.Field("testDeviceIds", &AdsManager::testDeviceIds);
    r.Field("mediationNetwork", &AdsManager::mediationNetwork);
    r.Field("interstitialPlacementId", &AdsManager::interstitialPlacementId);
    r.Field("rewardedPlacementId", &AdsManager::rewardedPlacementId);
    r.Method("InitAd", &AdsManager::InitAd);
    r.Method("ShowBanner", &AdsManager::ShowBanner);
}

// Runs in the boot scene, before any level controller has loaded the save store.
void AdsManager::Awake() { G::dc.Load(); }

void AdsManager::Start() {
    // Needs the store that Awake loads. Both pacing values from the configuration replace whatever
    // the fields held before.
    aimInterstitialAdTime = static_cast<float>(G::dc.gd->adsConfig.nextLevelSafeDuration);
    InterstitialLevel = G::dc.gd->adsConfig.interstitialLevel;
}

// Clearing waits for a handler that runs right now, which may itself take adsMutex_: so the
// objects are taken out under the lock and cleared outside it.
void AdsManager::OnDestroy() {
    // Set before the handlers are cleared: a close handler still running would otherwise create a
    // replacement ad, but the CreateAndLoad methods return at once when this is set.
    destroyed_ = true;
    alive_.reset();
    auto rewarded = currentRewardedAd();
    auto inter = currentInterstitial();
    auto banner = currentBanner();
    if (rewarded) rewarded->ClearHandlers();
    if (inter) inter->ClearHandlers();
    if (banner) banner->ClearHandlers();
}

// The requests are built first because the create calls copy them. They are kept in members since
// each replacement ad loads with the same request; the banner uses an empty one.
void AdsManager::InitAd() {
    Advertising::SetRequestConfiguration(RequestConfiguration{testDeviceIds});
    rewardedRequest_ = AdRequestBuilder().AddMediationExtras({mediationNetwork, {rewardedPlacementId}}).Build();
    interstitialRequest_ = AdRequestBuilder().AddMediationExtras({mediationNetwork, {interstitialPlacementId}}).Build();
    CreateAndLoadRewardedAd(rewardedAdId);
    CreateAndLoadInterstitialAd(interstitialAdId);
    CreateAndLoadBannerAd(bannerViewAdId);
}

void AdsManager::CreateAndLoadRewardedAd(std::string rewardAdId) {
    if (destroyed_) return;
    auto ad = RewardedAd::Create(std::move(rewardAdId));
    // All handlers are attached before LoadAd, so no event of the load can be missed.
    ad->OnAdLoaded = [this] { HandleRewardedAdLoaded(); };
    ad->OnAdFailedToLoad = [this](const std::string& m) { HandleRewardedAdFailedToLoad(m); };
    ad->OnAdOpening = [this] { HandleRewardedAdOpening(); };
    ad->OnAdFailedToShow = [this](const std::string& m) { HandleRewardedAdFailedToShow(m); };
    ad->OnUserEarnedReward = [this](const std::string& type, double amount) { HandleUserEarnedReward(type, amount); };
    ad->OnAdClosed = [this] { HandleRewardedAdClosed(); };
    AdRequest request;
    {
        std::lock_guard<std::mutex> lock(adsMutex_);
        rewardedAd = ad;
        request = rewardedRequest_;
    }
    // Called outside the lock, because a handler that fires during the call may take adsMutex_,
    // which is not recursive.
    ad->LoadAd(request);
}

void AdsManager::CreateAndLoadInterstitialAd(std::string Id) {
    if (destroyed_) return;
    auto ad = InterstitialAd::Create(std::move(Id));
    ad->OnAdLoaded = [this] { HandleOnAdLoaded(); };
    ad->OnAdFailedToLoad = [this](const std::string& m) { HandleOnAdFailedToLoad(m); };
    ad->OnAdOpening = [this] { HandleOnAdOpened(); };
    ad->OnAdClosed = [this] { HandleOnAdClosed(); };
    ad->OnAdLeavingApplication = [this] { HandleOnAdLeavingApplication(); };
    AdRequest request;
    {
        std::lock_guard<std::mutex> lock(adsMutex_);
        interstitial = ad;
        request = interstitialRequest_;
    }
    ad->LoadAd(request);
}

void AdsManager::CreateAndLoadBannerAd(std::string Id) {
    if (destroyed_) return;
    auto ad = BannerView::Create(std::move(Id), AdSize::Banner, AdPosition::Bottom);
    ad->OnAdLoaded = [this] { HandleBannerAdLoaded(); };
    ad->OnAdFailedToLoad = [this](const std::string& m) { HandleBannerAdFailedToLoad(m); };
    ad->OnAdOpening = [this] { HandleBannerAdOpened(); };
    ad->OnAdClosed = [this] { HandleBannerAdClosed(); };
    ad->OnAdLeavingApplication = [this] { HandleBannerAdLeavingApplication(); };
    {
        std::lock_guard<std::mutex> lock(adsMutex_);
        bannerView = ad;
    }
    ad->LoadAd(AdRequest{});
}

// Returns a shared pointer, so the caller's ad stays alive between IsLoaded and Show even if a
// close handler swaps in a new one meanwhile.
std::shared_ptr<RewardedAd> AdsManager::currentRewardedAd() const {
    std::lock_guard<std::mutex> lock(adsMutex_);
    return rewardedAd;
}

std::shared_ptr<InterstitialAd> AdsManager::currentInterstitial() const {
    std::lock_guard<std::mutex> lock(adsMutex_);
    return interstitial;
}

std::shared_ptr<BannerView> AdsManager::currentBanner() const {
    std::lock_guard<std::mutex> lock(adsMutex_);
    return bannerView;
}

// True means Show was called, not that a reward was earned; that arrives later through
// HandleUserEarnedReward.
bool AdsManager::ShowRewardAd(std::string type, int level) {
    auto ad = currentRewardedAd();
    if (!ad || !ad->IsLoaded()) {
        isPlayFail = true;
        return false;
    }
    SDKManager::LogPlayRewardAdEvent(type, level);
    ad->Show();
    return true;
}

// True means an interstitial was loaded, not that one was shown: paced requests may hold it back.
bool AdsManager::ShowInterstitialAd(std::string type, int level, bool isReckon) {
    auto ad = currentInterstitial();
    if (!ad || !ad->IsLoaded()) {
        // A paced request (isReckon) reports a missing ad only once the wait is over. With an aim
        // of 60 and 20 seconds counted, it returns false without a tip; at 60 the tip is raised.
        if (!isReckon || InterstitialAdTime >= aimInterstitialAdTime) isPlayFail = true;
        return false;
    }
    // An unpaced request shows the ad at once and leaves the pacing clock as it was.
    if (!isReckon) {
        SDKManager::LogPlayInterstitialAdEvent(type, level);
        ad->Show();
        return true;
    }
    // With an aim of 60, a request at 45 shows nothing and still returns true, while one at 60
    // shows the ad and restarts the clock from 0.
    if (InterstitialAdTime >= aimInterstitialAdTime) {
        SDKManager::LogPlayInterstitialAdEvent(type, level);
        ad->Show();
        InterstitialAdTime = 0;
    }
    return true;
}

void AdsManager::ShowBanner() {
    if (auto banner = currentBanner()) banner->Show();
}

void AdsManager::Update() {
    // The exchange reads and clears the flag in one step, so an event arriving meanwhile waits for
    // the next frame. Several events between two frames run the action once, and the flag is used
    // up even when no action is stored.
    if (isSuccessCallback.exchange(false) && successCallback) {
        // Taken out before it runs, so an action that stores a new one keeps it.
        auto action = std::move(successCallback);
        // A moved-from std::function has an unspecified state, so it is emptied explicitly for the
        // test above to fail next time.
        successCallback = nullptr;
        action();
    }
    // From the payout (which already stores the next level) until the level is left, the level
    // in play is the one that counts.
    GameManager* gm = GameManager::instance.get();
    // If finishing level 5 already stored 6, level stays 5 until it is left; with
    // InterstitialLevel at 5 the clock does not yet run.
    int level = gm && gm->levelFinished() && !gm->levelLeft() ? gm->curLevel : Progress::Level();
    savedLevel_ = Progress::Level();
    // The clock stops once it has passed the aim, so it overshoots by no more than one frame's
    // time.
    if (level > InterstitialLevel && InterstitialAdTime <= aimInterstitialAdTime && GameManager::instance &&
        GameManager::instance->gp != GamePhase::Prepare)
        InterstitialAdTime += Time::deltaTime();
    // Without a game manager the flag is still cleared, so the tip is dropped rather than shown
    // later.
    if (isPlayFail.exchange(false) && GameManager::instance) GameManager::instance->ShowNoAdTip();
}

// ---- handlers: called by the SDK, possibly on its own thread ----

void AdsManager::HandleRewardedAdLoaded() { Debug::Log("HandleRewardedAdLoaded event received"); }

void AdsManager::HandleRewardedAdFailedToLoad(const std::string& message) {
    Debug::Log("HandleRewardedAdFailedToLoad event received with message: " + message);
}

void AdsManager::HandleRewardedAdOpening() {
    Debug::Log("HandleRewardedAdOpening event received");
    Time::SetTimeScale(0);
}

void AdsManager::HandleRewardedAdFailedToShow(const std::string& message) {
    Debug::Log("HandleRewardedAdFailedToShow event received with message: " + message);
}

void AdsManager::HandleUserEarnedReward(const std::string& type, double amount) {
    Debug::Log("HandleRewardedAdRewarded event received for " + Str(static_cast<float>(amount)) + " " + type);
    isSuccessCallback = true;
}

// Closing does not raise isSuccessCallback, so leaving before the reward is earned runs no action.
void AdsManager::HandleRewardedAdClosed() {
    Debug::Log("HandleRewardedAdClosed event received");
    Time::SetTimeScale(1);
    CreateAndLoadRewardedAd(rewardedAdId);
}

void AdsManager::HandleOnAdLoaded() { Debug::Log("HandleAdLoaded event received"); }

void AdsManager::HandleOnAdFailedToLoad(const std::string& message) {
    Debug::Log("HandleFailedToReceiveAd event received with message: " + message);
}

void AdsManager::HandleOnAdOpened() {
    Debug::Log("HandleAdOpened event received");
    Time::SetTimeScale(0);
}

void AdsManager::HandleOnAdClosed() {
    Debug::Log("HandleAdClosed event received");
    Time::SetTimeScale(1);
    // An interstitial has no reward event, so its closing is what releases the stored action.
    isSuccessCallback = true;
    CreateAndLoadInterstitialAd(interstitialAdId);
}

void AdsManager::HandleOnAdLeavingApplication() { Debug::Log("HandleAdLeavingApplication event received"); }

void AdsManager::HandleBannerAdLoaded() {
    Debug::Log("HandleAdLoaded event received");
    // Takes adsMutex_ through currentBanner, so this handler must not be called with the lock
    // held.
    ShowBanner();
}

void AdsManager::HandleBannerAdFailedToLoad(const std::string& message) {
    Debug::Log("HandleFailedToReceiveAd event received with message: " + message);
}

void AdsManager::HandleBannerAdOpened() {
    Debug::Log("HandleAdOpened event received");
    SDKManager::LogClickBanner(savedLevel_);  // the preferences store is for the main thread
}

void AdsManager::HandleBannerAdClosed() { Debug::Log("HandleAdClosed event received"); }

void AdsManager::HandleBannerAdLeavingApplication() { Debug::Log("HandleAdLeavingApplication event received"); }

}  // namespace sk
