/*
 * Gives game code one static entry point, so no object is created and the only state is the shared
 * adsManager reference. The three banner, reward and interstitial calls and the event loggers
 * stand side by side; the loggers return nothing, so a caller cannot learn from them whether an
 * event went out.
 */
#pragma once
#include <string>

#include "platform/core/Ref.h"

namespace sk {

// A forward declaration is enough for the reference below; code that uses the manager's members
// must include its full definition.
class AdsManager;

// The facade between game code and the SDKs: advertisement requests and analytics events.
class SDKManager {
public:
    static Ref<AdsManager> adsManager;  // set once by the boot scene

    static void FBInit();
    static void InitCallback();

    static bool ShowRewardAd(std::string type, int level);
    static bool ShowInterstitialAd(std::string type, int level, bool isReckon);
    static void ShowBannerAd();

    static void LogPlayRewardAdEvent(std::string type, int level);
    static void LogPlayInterstitialAdEvent(std::string type, int level);
    static void LogClickBanner(int level);
    static void LogCompletedRegistrationEvent(std::string registrationMethod);
    static void LogCompletedTutorialEvent(std::string contentId, bool success);
    static void LogAchievedLevelEvent(std::string level);
    static void LogAchievedStageEvent(std::string story);
    static void LogUnlockedAchievementEvent(std::string description);
    static void LogInitiatedCheckoutEvent(std::string contentId, std::string contentType, int numItems,
                                          bool paymentInfoAvailable, std::string currency, double totalPrice);
    static void LogPurchasedEvent(int numItems, std::string contentType, std::string contentId,
                                  std::string currency, double price);
};

}  // namespace sk
