#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/services/Advertising.h"

namespace sk {

// Owns the rewarded ad, the interstitial and the banner; paces interstitials; turns the SDK's
// reports into game actions on the frame loop. Lives on the persistent object of the boot scene.
class AdsManager : public Behaviour {
public:
    static std::function<void()> successCallback;  // run once by the frame after the success flag
    std::atomic<bool> isSuccessCallback{false};    // raised by SDK callbacks, on any thread
    std::atomic<bool> isPlayFail{false};           // an advertisement was asked for and none was loaded
    static bool isCanPlayAd;
    float aimInterstitialAdTime = 30;  // seconds; replaced by the configuration on the first frame
    float InterstitialAdTime = 0;      // play time since the last paced interstitial
    int InterstitialLevel = 1;         // replaced by the configuration on the first frame
    std::shared_ptr<RewardedAd> rewardedAd;
    std::shared_ptr<InterstitialAd> interstitial;
    std::shared_ptr<BannerView> bannerView;

    // Unit and device settings, set on the boot scene's object.
    std::string rewardedAdId;
    std::string interstitialAdId;
    std::string bannerViewAdId;
    std::vector<std::string> testDeviceIds;
    std::string mediationNetwork;
    std::string interstitialPlacementId;
    std::string rewardedPlacementId;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void InitAd();
    std::weak_ptr<int> aliveToken() const { return alive_; }
    void CreateAndLoadRewardedAd(std::string rewardAdId);
    void CreateAndLoadInterstitialAd(std::string Id);
    void CreateAndLoadBannerAd(std::string Id);
    bool ShowRewardAd(std::string type, int level);
    bool ShowInterstitialAd(std::string type, int level, bool isReckon);
    void ShowBanner();

    // Rewarded ad handlers.
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleUserEarnedReward(const std::string& type, double amount);
    void HandleRewardedAdClosed();
    // Interstitial handlers.
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication();
    // Banner handlers.
    void HandleBannerAdLoaded();
    void HandleBannerAdFailedToLoad(const std::string& message);
    void HandleBannerAdOpened();
    void HandleBannerAdClosed();
    void HandleBannerAdLeavingApplication();

private:
    std::shared_ptr<RewardedAd> currentRewardedAd() const;
    std::shared_ptr<InterstitialAd> currentInterstitial() const;
    std::shared_ptr<BannerView> currentBanner() const;

    // Handlers may replace the advertisement objects from the SDK's thread.
    mutable std::mutex adsMutex_;
    AdRequest rewardedRequest_;      // carries the mediated network's rewarded placement
    AdRequest interstitialRequest_;  // and its interstitial placement
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // the SDK's start-up callback checks it
    std::atomic<bool> destroyed_{false};  // no new advertisement objects once it is set
    std::atomic<int> savedLevel_{1};      // "Level" as the frame last read it, for SDK-thread handlers
};

}  // namespace sk
