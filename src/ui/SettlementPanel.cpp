/*
 * Draws one coin payout when the panel starts, prints it and its triple on the two labels, and
 * pays it out through PlayLevel. The drawn value stays in money, which both payout paths read, so
 * Start has to run before either of them. AddMoney pays it directly, while AdButtonMoney leaves a
 * callback that pays three times as much after a rewarded ad and then hands over to the unlock
 * panel.
 */
#include "ui/SettlementPanel.h"

#include "ads/AdsManager.h"
#include "ads/SDKManager.h"
#include "ads/SentEvent.h"
#include "data/G.h"
#include "data/GameData.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/AudioManager.h"
#include "ui/PlayLevel.h"
#include "ui/PlayUI.h"
#include "ui/UnlockPanel.h"

namespace sk {

SK_COMPONENT(SettlementPanel, Behaviour) {
    r.Field("victoryPanel", &SettlementPanel::victoryPanel);
    r.Field("failPanel", &SettlementPanel::failPanel);
    r.Field("AdButton", &SettlementPanel::AdButton);
    r.Field("moneyText", &SettlementPanel::moneyText);
    r.Field("adMoneyText", &SettlementPanel::adMoneyText);
    r.Field("money", &SettlementPanel::money);
    r.Method("ShowVictoryPanel", &SettlementPanel::ShowVictoryPanel);
    r.Method("ShowFailPanel", &SettlementPanel::ShowFailPanel);
    r.Method("HideVictoryPanel", &SettlementPanel::HideVictoryPanel);
    r.Method("AddMoney", &SettlementPanel::AddMoney);
    r.Method("AdButtonMoney", &SettlementPanel::AdButtonMoney);
}

int SettlementPanel::DrawPayout(int lo, int hi) { return Random::Range(lo, hi); }

void SettlementPanel::Start() {
    const std::vector<int>& range = G::dc.gd->userControl.money;
    if (range.size() < 2) {
        // A payout range needs a lower and an upper bound; fall back to the class defaults.
        Debug::LogError("game_data: userControl.money needs two values [lower, upper); using [50, 100)");
        // The fallback gives 50 to 99 coins, so the ad label then reads between 150 and 297.
        money = static_cast<float>(DrawPayout(50, 100));
    } else {
        money = static_cast<float>(DrawPayout(range[0], range[1]));
    }
    // Labels and payouts both cut money to an int before tripling, so the player receives exactly
    // the printed amount: a draw of 73 prints 73 and 219, and the ad pays 219.
    int base = static_cast<int>(money);
    if (moneyText) moneyText->SetText(std::to_string(base));
    if (adMoneyText) adMoneyText->SetText(std::to_string(3 * base));
}

void SettlementPanel::ShowVictoryPanel() {
    if (AudioManager::instance) AudioManager::instance->GameVictory();
    gameObject()->SetActive(true);
    if (victoryPanel) victoryPanel->SetActive(true);
}

void SettlementPanel::ShowFailPanel() {
    if (AudioManager::instance) AudioManager::instance->GameFail();
    gameObject()->SetActive(true);
    if (failPanel) failPanel->SetActive(true);
}

void SettlementPanel::HideVictoryPanel() {
    if (victoryPanel) victoryPanel->SetActive(false);
}

void SettlementPanel::AddMoney() {
    // The payout button also leaves the level: a second press before the reload pays nothing.
    if (PlayLevel::current && !PlayLevel::current->levelLeft())
        PlayLevel::current->AddMoney(static_cast<int>(money));
}

void SettlementPanel::AdButtonMoney() {
    int level = PlayLevel::current ? PlayLevel::current->curLevel : 0;
    // A false result ends the method here, so no callback is set and nothing is paid.
    if (!SDKManager::ShowRewardAd(SentEvent::REWARD_MONEY_X3, level)) return;
    // The action may run after a scene reload: then this panel is gone and nothing is paid twice.
    Ref<SettlementPanel> self = this;
    AdsManager::successCallback = [self] {
        if (!self || !PlayLevel::current) {
            Debug::LogWarning("SettlementPanel: tripled payout dropped, its panel is gone");
            return;
        }
        PlayLevel::current->AddMoney(3 * static_cast<int>(self->money));
        self->HideVictoryPanel();
        PlayUI* hud = PlayLevel::current->playUI.get();
        // The unlock panel carries the flow on from here: its ShowPanel either plays the unlock
        // progress or moves straight to the next level.
        if (hud && hud->unlockPanel) hud->unlockPanel->ShowPanel();
    };
}

}  // namespace sk
