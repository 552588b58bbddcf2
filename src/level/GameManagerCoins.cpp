// Coin operations of the level controller: the balance, the coin flight, advertisement requests.
#include <vector>

#include "ads/SDKManager.h"
#include "data/G.h"
#include "data/Messages.h"
#include "data/Progress.h"
#include "level/FlyCoin.h"
#include "level/GameManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/services/Haptics.h"
#include "ui/PlayUI.h"
#include "ui/ToastManager.h"

namespace sk {

// Only the first payout after a win goes through PayOut, which records the step past curLevel
// together with the coins. Every other amount, including a second one after the same win, is just
// added to the balance.
void GameManager::AddMoney(int amount) {
    // The payout of a won level is saved together with the step to the next level.
    if (gp == GamePhase::GameOver && won_ && !levelFinished_) {
        // Set before the payout, so a later call cannot advance the level twice.
        levelFinished_ = true;
        Progress::PayOut(*G::dc.gd, amount, curLevel);
    } else {
        Progress::AddCoins(amount);
    }
    if (playUI) playUI->UpdateUI(curLevel);
}

void GameManager::FlyCoins(int amount, int count, Vector3 startPos) {
    Haptics::Pulse(0.5f);
    StartCoroutine(FLyCoins_(amount, count, startPos));
}

// Credits the amount once, after the flight and a further 0.1 s, however many coins fly. A count
// of 0, a missing canvas or a missing prefab leaves the list empty, yet the wait and the payout
// still happen.
Coroutine GameManager::FLyCoins_(int amount, int count, Vector3 startPos) {
    float timer = 0;
    float duration = G::FLY_COINS_DURATION;
    // Read once, so the coins keep this goal for the whole flight; without a play UI they close in
    // on startPos.
    Vector3 target = playUI ? playUI->CollectMoneyPosition() : startPos;

    std::vector<Ref<GameObject>> coins;
    if (count > 0) {
        GameObject* canvas = GameObject::Find("Canvas");
        if (!canvas || !flyCoinPrefab) {
            Debug::LogError(canvas ? "GameManager: flyCoinPrefab is not set; coin flight without coins"
                                   : "GameManager: no scene object \"Canvas\" for the flying coins");
        } else {
            for (int i = 0; i < count; ++i) {
                GameObject* coin = Instantiate(flyCoinPrefab.get(), canvas->transform());
                auto* fly = coin->GetComponent<FlyCoin>();
                if (fly) {
                    float r1 = Random::Range(-fly->range, fly->range);
                    float r2 = Random::Range(-fly->range, fly->range);
                    // Each coin keeps its own scattered start, because the flight loop
                    // interpolates from it every frame. With range 40 and startPos.x 100, x falls
                    // between 60 and 140.
                    fly->startPos = startPos + Vector3(r1, r2, 0);
                    coin->transform()->SetPosition(fly->startPos);
                }
                coins.push_back(coin);
            }
        }
    }

    while (timer < duration) {
        timer += Time::deltaTime();
        co_await WaitForEndOfFrame();
        // The last frame usually overshoots, so a ratio of 1.04 becomes 1 and the coins end
        // exactly on the target.
        float t = timer / duration > 1 ? 1 : timer / duration;
        for (auto& coin : coins) {
            // A coin may be destroyed during the wait.
            if (!coin) continue;
            auto* fly = coin->GetComponent<FlyCoin>();
            Vector3 from = fly ? fly->startPos : startPos;
            coin->transform()->SetPosition(Vector3::Slerp(from, target, t));
        }
    }
    if (playUI) playUI->BlowCoinText();
    co_await WaitForSeconds(0.1f);

    AddMoney(amount);
    for (auto& coin : coins) {
        Haptics::Pulse(0.5f);
        if (coin) Destroy(coin.get());
    }
}

bool GameManager::PlayReward(std::string type, int level) { return SDKManager::ShowRewardAd(std::move(type), level); }

bool GameManager::PlayInterstitialAd(std::string type, int level) {
    return SDKManager::ShowInterstitialAd(std::move(type), level, true);
}

void GameManager::ShowNoAdTip() { ToastManager::Show(Messages::NO_ADS, 1); }

}  // namespace sk
