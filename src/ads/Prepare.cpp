/*
 * Runs the boot scene's start: it stores the login times, hands the ad manager to SDKManager,
 * starts the ad and app event services and then loads the play scene. The ad service reports back
 * through a callback, which the scene load does not wait for. Without an ad manager the rest of
 * the start still goes on.
 */
#include "ads/Prepare.h"

#include "ads/AdsManager.h"
#include "ads/SDKManager.h"
#include "data/G.h"
#include "data/Scenes.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/SceneManager.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/services/Advertising.h"
#include "platform/services/WallClock.h"
#include "player/AudioManager.h"

namespace sk {

SK_COMPONENT(Prepare, Behaviour) {}

std::string Prepare::LoginTimeText(int64_t unixMicroseconds) {
    constexpr uint64_t kTicksAtUnixEpoch = 621355968000000000ULL;  // 100-ns ticks from 0001-01-01
    constexpr uint64_t kLocalKind = 1ULL << 63;
    // Microseconds times 10 are 100-ns ticks. For input 0 the sum is 621355968000000000, and with
    // the top bit set the signed text is -8602016068854775808.
    uint64_t ticks = static_cast<uint64_t>(unixMicroseconds) * 10 + kTicksAtUnixEpoch;
    return std::to_string(static_cast<int64_t>(ticks | kLocalKind));
}

void Prepare::FirstLoginMark() {
    // Written once; later starts keep the stored value, while LoginMark overwrites its own.
    if (PlayerPrefs::HasKey(G::FIRST_LOGIN_TIME)) return;
    std::string now = LoginTimeText(WallClock::UnixMicroseconds());
    PlayerPrefs::SetString(G::FIRST_LOGIN_TIME, now);
    Debug::Log("Saving first login time:" + now);
}

void Prepare::LoginMark() {
    std::string now = LoginTimeText(WallClock::UnixMicroseconds());
    PlayerPrefs::SetString(G::LOGIN_TIME, now);
    Debug::Log("Saving login time:" + now);
}

void Prepare::Start() {
    FirstLoginMark();
    LoginMark();
    AdsManager* ads = AudioManager::instance ? AudioManager::instance->GetComponent<AdsManager>() : nullptr;
    if (!ads) Debug::LogError("Boot: no AdsManager on the audio manager's object; the game runs without advertisements");
    SDKManager::adsManager = ads;
    if (ads) {
        std::weak_ptr<int> alive = ads->aliveToken();
        Advertising::Initialize([ads, alive] {
            // The callback may come after the ad manager is destroyed; the expired token shows
            // this before the raw pointer is used.
            if (alive.expired()) return;
            ads->InitAd();
            Debug::Log("广告SDK初始化完成");
        });
    }
    SDKManager::FBInit();
    SceneManager::LoadScene(Scenes::PLAY_SCENE);
}

}  // namespace sk
