#include "ui/PlayUI.h"

#include "data/G.h"
#include "data/GameData.h"
#include "data/Messages.h"
#include "data/Progress.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Reflect.h"
#include "platform/services/Haptics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/AudioManager.h"
#include "player/RockerPanel.h"
#include "ui/GM.h"
#include "ui/ManualPanel.h"
#include "ui/PlayLevel.h"
#include "ui/ProgressPanel.h"
#include "ui/SettlementPanel.h"
#include "ui/ShopPanel.h"
#include "ui/ToastManager.h"
#include "ui/UnlockPanel.h"

namespace sk {

SK_COMPONENT(PlayUI, Behaviour) {
    r.Field("tipText", &PlayUI::tipText);
    r.Field("coinText", &PlayUI::coinText);
    r.Field("levelText", &PlayUI::levelText);
    r.Field("moneyIcon", &PlayUI::moneyIcon);
    r.Field("exclamatoryImage", &PlayUI::exclamatoryImage);
    r.Field("nextButton", &PlayUI::nextButton);
    r.Field("startButton", &PlayUI::startButton);
    r.Field("shopButton", &PlayUI::shopButton);
    r.Field("manualButton", &PlayUI::manualButton);
    r.Field("coinTextAnim", &PlayUI::coinTextAnim);
    r.Field("rockerPanel", &PlayUI::rockerPanel);
    r.Field("settlementPanel", &PlayUI::settlementPanel);
    r.Field("manualPanel", &PlayUI::manualPanel);
    r.Field("shopPanel", &PlayUI::shopPanel);
    r.Field("unlockPanel", &PlayUI::unlockPanel);
    r.Field("progressPanel", &PlayUI::progressPanel);
    r.Field("GM", &PlayUI::GM);
    r.Method("HideTip", &PlayUI::HideTip);
    r.Method("ShowNextButton", &PlayUI::ShowNextButton);
    r.Method("HideNextButton", &PlayUI::HideNextButton);
    r.Method("SetStartButton", &PlayUI::SetStartButton);
    r.Method("GameStartUI", &PlayUI::GameStartUI);
    r.Method("GameStartClick", &PlayUI::GameStartClick);
    r.Method("ShowSettlementPanel", &PlayUI::ShowSettlementPanel);
    r.Method("ShowShopPanel", &PlayUI::ShowShopPanel);
    r.Method("ShowManualPanel", &PlayUI::ShowManualPanel);
    r.Method("BlowCoinText", &PlayUI::BlowCoinText);
    r.Method("TestFlyMoney", &PlayUI::TestFlyMoney);
    r.Method("TestToast", &PlayUI::TestToast);
    r.Method("TestHapticsFeedback", &PlayUI::TestHapticsFeedback);
}

namespace {

void Tap() {
    if (AudioManager::instance) AudioManager::instance->Tap();
}

// Taking the base Component lets texts and buttons share this one null check; the whole game
// object is switched, not just the component.
void SetObjectActive(Component* c, bool active) {
    if (c) c->gameObject()->SetActive(active);
}

}  // namespace

void PlayUI::UpdateUI(int curLevel) {
    if (coinText) coinText->SetText(G::FormatNum(G::dc.GetMoney()));
    if (levelText) levelText->SetTextId(Messages::LEVEL, {{"level", std::to_string(curLevel)}});
}

// Without an icon the world origin is returned, so a caller cannot tell that case from an icon
// placed there.
Vector3 PlayUI::CollectMoneyPosition() const { return moneyIcon ? moneyIcon->transform()->position() : Vector3::zero; }

void PlayUI::BlowCoinText() {
    if (!coinTextAnim) return;
    // An animator that is still disabled is only enabled and gets no trigger; later calls, finding
    // it enabled, send "Blow".
    if (coinTextAnim->enabled())
        coinTextAnim->SetTrigger("Blow");
    else
        coinTextAnim->SetEnabled(true);
}

void PlayUI::ShowTip(std::optional<std::string> v) {
    if (!tipText) return;
    if (v) tipText->SetTextId(*v);
    tipText->gameObject()->SetActive(true);
}

void PlayUI::HideTip() { SetObjectActive(tipText.get(), false); }

void PlayUI::ShowNextButton() { SetObjectActive(nextButton.get(), true); }

void PlayUI::HideNextButton() { SetObjectActive(nextButton.get(), false); }

void PlayUI::SetStartButton(bool isTure) { SetObjectActive(startButton.get(), isTure); }

void PlayUI::GameStartUI() {
    SetStartButton(true);
    if (PlayLevel::current && PlayLevel::current->curLevel > 1) {
        SetObjectActive(shopButton.get(), true);
        SetObjectActive(manualButton.get(), true);
    }
    bool pending = G::RewardLevelPending(*G::dc.gd, Progress::Level());
    if (pending) {
        GameStartClick();
        if (progressPanel) progressPanel->HidePanel();
    } else if (progressPanel) {
        progressPanel->ShowPanel();
    }
    if (pending && levelText) levelText->SetTextId(Messages::SPECIAL_LEVEL);
}

void PlayUI::GameStartClick() {
    SetStartButton(false);
    SetObjectActive(shopButton.get(), false);
    SetObjectActive(manualButton.get(), false);
}

void PlayUI::ShowSettlementPanel(bool isVictory) {
    if (!settlementPanel) return;
    if (isVictory)
        settlementPanel->ShowVictoryPanel();
    else
        settlementPanel->ShowFailPanel();
}

void PlayUI::ShowShopPanel() {
    Tap();
    if (shopPanel) shopPanel->ShowPanel();
}

void PlayUI::ShowManualPanel() {
    Tap();
    if (manualPanel) manualPanel->ShowPanel();
}

void PlayUI::ShowShopAimArms(UnlockData* unlockData) {
    if (shopPanel) shopPanel->TransferAimArms(unlockData);
}

void PlayUI::TestFlyMoney() {
    Tap();
    int amount = Random::Range(50, 200);
    if (PlayLevel::current) PlayLevel::current->FlyCoins(amount, amount / 10, transform()->position());
}

void PlayUI::TestToast() {
    Tap();
    ToastManager::Show(Messages::TEST_TOAST, 1);
}

void PlayUI::TestHapticsFeedback(float intensity) { Haptics::Pulse(intensity); }

}  // namespace sk
