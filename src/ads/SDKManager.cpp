/*
 * Stands between the game and the ad and analytics services. Ad requests go to the AdsManager that
 * Prepare stores in adsManager, and count as failed while there is none. The Log methods build an
 * event and pass it on at once: ad and banner events go to both AppEvents and Attribution, the
 * other events to AppEvents alone.
 */
#include "ads/SDKManager.h"

#include "ads/AdsManager.h"
#include "platform/core/Debug.h"
#include "platform/services/Analytics.h"

namespace sk {

Ref<AdsManager> SDKManager::adsManager;

void SDKManager::FBInit() {
    // A service that is already running is only activated. Otherwise Init reports to InitCallback,
    // which tests IsInitialized again, since being called back does not by itself mean success.
    if (AppEvents::IsInitialized())
        AppEvents::ActivateApp();
    else
        AppEvents::Init(&SDKManager::InitCallback);
}

void SDKManager::InitCallback() {
    if (AppEvents::IsInitialized())
        AppEvents::ActivateApp();
    else
        Debug::Log("Failed to Initialize the app events SDK");
}

// Without the boot scene's ad manager (a play scene started on its own) there is no advertisement.
bool SDKManager::ShowRewardAd(std::string type, int level) {
    return adsManager && adsManager->ShowRewardAd(std::move(type), level);
}

// False means no manager or no loaded ad; a paced request that is held back with an ad loaded
// still gives true.
bool SDKManager::ShowInterstitialAd(std::string type, int level, bool isReckon) {
    return adsManager && adsManager->ShowInterstitialAd(std::move(type), level, isReckon);
}

void SDKManager::ShowBannerAd() {
    if (adsManager) adsManager->ShowBanner();
}

void SDKManager::LogPlayRewardAdEvent(std::string type, int level) {
    // The type is part of the event name as well as a parameter: type revive gives
    // playRewardAd_revive.
    std::string name = "playRewardAd_" + type;
    AppEvents::LogAppEvent(name, std::nullopt, AnalyticsParams{{"type", type}, {"level", level}});
    // Attribution gets the level as text, so level 3 goes out as the string 3, while AppEvents
    // gets the number.
    Attribution::SendEvent(name, AttributionParams{{"type", type}, {"level", std::to_string(level)}});
}

void SDKManager::LogPlayInterstitialAdEvent(std::string type, int level) {
    std::string name = "playInterstitialAd_" + type;
    AppEvents::LogAppEvent(name, std::nullopt, AnalyticsParams{{"type", type}, {"level", level}});
    Attribution::SendEvent(name, AttributionParams{{"type", type}, {"level", std::to_string(level)}});
}

// The banner handler that calls this may be on the SDK's thread, so the level comes in as an
// argument and is not read from the preferences here.
void SDKManager::LogClickBanner(int level) {
    AppEvents::LogAppEvent("ClickBanner", std::nullopt, AnalyticsParams{{"level", level}});
    Attribution::SendEvent("ClickBanner", AttributionParams{{"level", std::to_string(level)}});
}

void SDKManager::LogCompletedRegistrationEvent(std::string registrationMethod) {
    AppEvents::LogAppEvent("fb_mobile_complete_registration", std::nullopt,
                           AnalyticsParams{{"fb_registration_method", registrationMethod}});
}

void SDKManager::LogCompletedTutorialEvent(std::string contentId, bool success) {
    AppEvents::LogAppEvent("fb_mobile_tutorial_completion", std::nullopt,
                           AnalyticsParams{{"fb_content_id", contentId}, {"fb_success", success ? 1 : 0}});
}

void SDKManager::LogAchievedLevelEvent(std::string level) {
    // Until the service is initialised this event is dropped, not queued; the other Log methods
    // make no such test here.
    if (!AppEvents::IsInitialized()) return;
    AppEvents::LogAppEvent("fb_mobile_level_achieved", std::nullopt, AnalyticsParams{{"fb_level", level}});
}

// Its event name was never settled, so it sends nothing.
void SDKManager::LogAchievedStageEvent(std::string) {}

void SDKManager::LogUnlockedAchievementEvent(std::string description) {
    AppEvents::LogAppEvent("fb_mobile_achievement_unlocked", std::nullopt,
                           AnalyticsParams{{"fb_description", description}});
}

void SDKManager::LogInitiatedCheckoutEvent(std::string contentId, std::string contentType, int numItems,
                                           bool paymentInfoAvailable, std::string currency, double totalPrice) {
    // The total price goes out as the event's own value, narrowed to float; events without an
    // amount pass std::nullopt in that place.
    AppEvents::LogAppEvent("fb_mobile_initiated_checkout", static_cast<float>(totalPrice),
                           AnalyticsParams{{"fb_content_id", contentId},
                                           {"fb_content_type", contentType},
                                           {"fb_num_items", numItems},
                                           {"fb_payment_info_available", paymentInfoAvailable ? 1 : 0},
                                           {"fb_currency", currency}});
}

void SDKManager::LogPurchasedEvent(int numItems, std::string contentType, std::string contentId,
                                   std::string currency, double price) {
    // A purchase has its own call, with price and currency as arguments; the currency is repeated
    // among the parameters.
    AppEvents::LogPurchase(static_cast<float>(price), currency,
                           AnalyticsParams{{"fb_num_items", numItems},
                                           {"fb_content_type", contentType},
                                           {"fb_content_id", contentId},
                                           {"fb_currency", currency}});
}

}  // namespace sk
