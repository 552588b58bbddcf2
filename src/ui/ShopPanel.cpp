/*
 * Sells ordinary weapons at random for coins and grants coins for rewarded ads. Opening the shop
 * fills lockItems with the weapons still for sale; a purchase draws one from it, unlocks and
 * selects it, charges the price and moves to the next price. Price and ad gain come from
 * configured lists through Step, indexed by counters in Progress, so cost and gain have to be
 * recomputed whenever their counter moves. The Transfer methods open the shop on a given weapon
 * instead.
 */
#include "ui/ShopPanel.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "ads/SentEvent.h"
#include "data/G.h"
#include "data/GameData.h"
#include "data/Messages.h"
#include "data/Progress.h"
#include "data/UnlockManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/AudioManager.h"
#include "ui/ItemShop.h"
#include "ui/PlayLevel.h"
#include "ui/ToastManager.h"
#include "ui/box/BoxMask.h"
#include "ui/box/UIBox.h"

namespace sk {

SK_COMPONENT(ShopPanel, Behaviour) {
    r.Field("panel", &ShopPanel::panel);
    r.Field("boxMask", &ShopPanel::boxMask);
    r.Field("costUnlockButton", &ShopPanel::costUnlockButton);
    r.Field("adFreeUnlockButton", &ShopPanel::adFreeUnlockButton);
    r.Field("normalArmsButton", &ShopPanel::normalArmsButton);
    r.Field("epicArmsButton", &ShopPanel::epicArmsButton);
    r.Field("unlockSpendText", &ShopPanel::unlockSpendText);
    r.Field("adGetMoneyText", &ShopPanel::adGetMoneyText);
    r.Method("ShowPanel", &ShopPanel::ShowPanel);
    r.Method("HidePanel", &ShopPanel::HidePanel);
    r.Method("ShowBox", &ShopPanel::ShowBox);
    r.Method("UnlockNormalArms", &ShopPanel::UnlockNormalArms);
    r.Method("Ad", &ShopPanel::Ad);
    r.Method("AdAddMoney", &ShopPanel::AdAddMoney);
}

namespace {

void Tap() {
    if (AudioManager::instance) AudioManager::instance->Tap();
}

UIBox* Box(const BoxMask* mask, int index) {
    if (!mask || index < 0 || index >= static_cast<int>(mask->Boxs.size())) return nullptr;
    return mask->Boxs[index].get();
}

}  // namespace

// Clamps n into the list. With {100, 200, 300}, n = 1 gives 200, n = 7 gives 300 and n = -1 gives
// 100. An empty list gives 0, which makes a purchase cost nothing.
int ShopPanel::Step(const std::vector<int>& steps, int n) {
    if (steps.empty()) return 0;
    int last = static_cast<int>(steps.size()) - 1;
    return steps[n < last ? (n < 0 ? 0 : n) : last];
}

void ShopPanel::Start() {
    const UserControl& uc = G::dc.gd->userControl;
    cost = Step(uc.shopSpend, Progress::Purchases());
    gain = Step(uc.shopGain, Progress::ShopGains());
    if (unlockSpendText) unlockSpendText->SetText(std::to_string(cost));
    if (adGetMoneyText) adGetMoneyText->SetText(std::to_string(gain));
    if (!adFreeUnlockButton) return;
    Ref<ShopPanel> self = this;
    // The listener holds a Ref and tests it, so a click after the panel is gone does nothing.
    adFreeUnlockButton->onClick.AddListener([self] {
        if (self) self->Ad();
    });
}

void ShopPanel::InitShopUIBox(std::vector<UnlockData*> data, int index) {
    if (boxMask) boxMask->InitBox(data, index);
}

void ShopPanel::ShowPanel() {
    gameObject()->SetActive(true);
    if (panel) panel->SetActive(true);
    // Tab 0 comes first as the default; ShowChosenPage may then switch to tab 1. In the reverse
    // order this call would undo that switch.
    ShowBox(0);
    ShowChosenPage();
    ShowPrices();
    // The pool survives closing the shop, because each purchase removes its own entry. It is
    // collected again only when it has run empty.
    if (!lockItems.empty()) return;
    const GameData& gd = *G::dc.gd;
    for (UnlockData* entry : gd.unlockDataList) {
        // For sale are entries with order -1 that are still locked and name a weapon whose
        // isSenior is 0. Senior weapons therefore never come out of the random purchase.
        if (entry->order != -1 || UnlockManager::unlockDataDict[entry->id]) continue;
        if (entry->typeName != UnlockManager::ARMS_DATAS) continue;
        const ArmsData* arms = gd.armsDatasDict.Find(entry->typeId);
        if (arms && arms->isSenior == 0) lockItems.push_back(entry);
    }
}

// Reopened, the shop turns to the tab and page of the weapon in hand.
void ShopPanel::ShowChosenPage() {
    std::string use = Progress::ChosenWeapon("");
    if (use.empty()) return;
    for (int i = 0; i < 2; ++i) {
        UIBox* box = Box(boxMask.get(), i);
        Item* item = box ? box->GetItem(use) : nullptr;
        // The first box that holds the weapon decides the tab. If neither does, the shop stays on
        // tab 0.
        if (!item) continue;
        if (i == 1 && epicArmsButton) epicArmsButton->Press();
        box->TransferPage(std::max(0, box->PageOf(item)));
        return;
    }
}

void ShopPanel::ShowPrices() {
    if (!boxMask) return;
    for (ItemShop* item : boxMask->GetComponentsInChildren<ItemShop>(true)) item->ShowPrice(cost);
}

void ShopPanel::HidePanel() {
    if (panel) panel->SetActive(false);
    // The model camera belongs to the level and not to this panel, so it has to be switched off
    // separately.
    if (PlayLevel::current && PlayLevel::current->modleCamera) PlayLevel::current->modleCamera->SetActive(false);
}

void ShopPanel::ShowBox(int index) {
    if (!boxMask) return;
    boxMask->ShowBox(index);
    if (UIBox* box = Box(boxMask.get(), index)) box->CancelAllItem();
    std::string use = Progress::ChosenWeapon("");
    // With no stored choice, the weapon with id 1 counts as the one in hand.
    if (use.empty())
        if (const ArmsData* first = G::dc.gd->armsDatasDict.Find(1)) use = first->name;
    // Both boxes receive the name, since the weapon in hand may sit in either tab.
    for (int i = 0; i < 2; ++i)
        if (UIBox* box = Box(boxMask.get(), i)) box->ChoiceRecord(use);
}

void ShopPanel::UnlockNormalArms() {
    Tap();
    // Both refusals come before any change, so a failed purchase leaves coins, pool and price as
    // they were.
    if (G::dc.GetMoney() < cost) {
        ToastManager::Show(Messages::NO_MONEY, 1);
        return;
    }
    if (lockItems.empty()) {
        ToastManager::Show(Messages::NO_ARMS, 1);
        return;
    }
    // The unlock, the price and the next price step are one change of the progress record.
    Progress::Batch purchase;
    // The upper bound is exclusive: three entries give an index from 0 to 2. The empty check above
    // guarantees at least one entry.
    int pick = Random::Range(0, static_cast<int>(lockItems.size()));
    UnlockData* bought = lockItems[pick];
    // ShowPanel does not rebuild a pool that still has entries, so without this removal the same
    // weapon could be drawn and paid for again.
    lockItems.erase(lockItems.begin() + pick);
    Debug::Log(std::to_string(bought->id));
    const ArmsData* arms = G::dc.gd->armsDatasDict.Find(bought->typeId);
    UIBox* box = Box(boxMask.get(), 0);
    if (Item* item = arms && box ? box->GetItem(arms->name) : nullptr) {
        item->Unlock();
        item->Selected();
        box->TransferPage(box->PageOf(item));
    } else {
        // Paid for all the same: the unlock is kept even without a slot to show it.
        Debug::LogError(Concat("ShopPanel: no shop slot shows the bought weapon of unlock entry ", bought->id));
        UnlockManager::SetUnlockData(bought->id);
    }
    // The old price must be charged before cost is recomputed, and the counter must move before
    // Step reads it. With steps {100, 200}, the first purchase takes 100 and the labels then show
    // 200.
    if (PlayLevel::current) PlayLevel::current->AddMoney(-cost);
    Progress::CountPurchase();
    cost = Step(G::dc.gd->userControl.shopSpend, Progress::Purchases());
    if (unlockSpendText) unlockSpendText->SetText(std::to_string(cost));
    ShowPrices();
}

// Senior weapons are looked up in box 1, others in box 0. A null entry, an unknown weapon or a
// weapon without a slot changes nothing.
void ShopPanel::TransferItem(UnlockData* unlockData) {
    if (!unlockData) return;
    const ArmsData* arms = G::dc.gd->armsDatasDict.Find(unlockData->typeId);
    UIBox* box = Box(boxMask.get(), arms && arms->isSenior == 1 ? 1 : 0);
    Item* item = arms && box ? box->GetItem(arms->name) : nullptr;
    if (!item) {
        Debug::Log("没有找到目标！");
        return;
    }
    box->TransferPage(box->PageOf(item));
    // The page turns in any case, but the weapon is selected only once its ads are watched: with
    // ad = 2 and one watched it is just shown, with ad = 0 it is selected at once.
    if (Progress::AdsWatched(unlockData->id) >= unlockData->ad) item->Selected();
}

void ShopPanel::TransferAimArms(UnlockData* unlockData) {
    // ShowPanel turns to the weapon in hand, so it has to run before the jump to the requested
    // one. With a null entry the shop simply opens.
    ShowPanel();
    if (!unlockData) return;
    const ArmsData* arms = G::dc.gd->armsDatasDict.Find(unlockData->typeId);
    if (arms && arms->isSenior == 1 && epicArmsButton) epicArmsButton->Press();
    TransferItem(unlockData);
}

void ShopPanel::Ad() {
    if (!PlayLevel::current) return;
    if (!PlayLevel::current->PlayReward(SentEvent::SHOP_GETMONEY, PlayLevel::current->curLevel)) return;
    Ref<ShopPanel> self = this;
    AdsManager::successCallback = [self] {
        Tap();
        if (self) self->AdAddMoney();
    };
}

void ShopPanel::AdAddMoney() {
    Progress::Batch grant;
    // The coins are added before the counter and gain move on, so the player gets the amount that
    // the label promised.
    if (PlayLevel::current) PlayLevel::current->AddMoney(gain);
    Progress::CountShopGain();
    gain = Step(G::dc.gd->userControl.shopGain, Progress::ShopGains());
    if (adGetMoneyText) adGetMoneyText->SetText(std::to_string(gain));
}

}  // namespace sk
