/*
 * A shop tile is in one of three states: for sale (negative order), waiting for a level (order 0
 * or more), or unlocked. InitData copies the entry and its weapon and picks the look, ShowPrice
 * adds the price when it is known, and Unlock moves the tile to its final look and records it.
 * Selecting an unlocked tile makes its weapon the chosen one, and the ad button counts watched ads
 * towards the entry's total.
 */
#include "ui/ItemShop.h"

#include "ads/AdsManager.h"
#include "ads/SentEvent.h"
#include "data/G.h"
#include "data/GameData.h"
#include "data/Progress.h"
#include "data/UnlockManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/io/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "ui/box/UIBox.h"
#include "ui/PlayLevel.h"

namespace sk {

SK_COMPONENT(ItemShop, Item) {
    r.Field("adButton", &ItemShop::adButton);
    r.Field("priceTag", &ItemShop::priceTag);
    r.Method("Ad", &ItemShop::Ad);
}

namespace {

}  // namespace

void ItemShop::Start() {
    StartItem();
    if (!adButton) return;
    Ref<ItemShop> self = this;
    adButton->onClick.AddListener([self] {
        if (self) self->Ad();
    });
}

void ItemShop::InitData(UnlockData* type) {
    // Cleared before the null test, so a tile given no entry keeps nothing of its last one:
    // forSale and Check are false and Ad does nothing.
    unlockData.reset();
    armsData.reset();
    if (!type) return;
    unlockData = *type;
    if (const ArmsData* arms = G::dc.gd->armsDatasDict.Find(type->typeId)) armsData = *arms;
    if (!armsData) Debug::LogError(Concat("game_data: unlock entry ", type->id, " names the missing weapon ", type->typeId));
    // Not yet ours: a weapon for sale shows its silhouette (and a price tag once the shop tells
    // the price); one that a level unlocks shows that level under the tile's lock.
    if (goodsImage) {
        goodsImage->gameObject()->SetActive(true);
        if (forSale() && armsData && !armsData->silhouetteName.empty()) {
            goodsImage->sprite = Resources::Load<Sprite>("WormSprites/" + armsData->silhouetteName[0]);
            if (bg) bg->sprite = unlockBgSprite;  // the open tile: no lock over the silhouette
        } else {
            goodsImage->sprite = nullptr;
            // With no sprite to show, the image is made fully transparent; Unlock sets the alpha
            // back to 1.
            goodsImage->color.a = 0;
        }
    }
    // Order 0 or more shows the level; a negative order, an entry for sale, hides it.
    SetLevelLabel(type->level, type->order >= 0);
    if (!UnlockManager::unlockDataDict[type->id]) return;
    Unlock();
    int watched = Progress::AdsWatched(type->id);
    // With 3 ads wanted and 1 watched the button shows "1/3"; with all 3 watched the count is not
    // touched here.
    if (type->ad > 0 && watched < type->ad) ShowAdCount(watched);
}

void ItemShop::Unlock() {
    Item::Unlock();
    if (goodsImage && armsData) {
        goodsImage->sprite = Resources::Load<Sprite>("WormSprites/" + armsData->iconName);
        goodsImage->color.a = 1;
        goodsImage->gameObject()->SetActive(true);
    }
    SetLevelLabel(-1, false);
    if (priceTag) priceTag->SetActive(false);
    // Runs for a new unlock as well as for one InitData found already recorded. It needs
    // unlockData, so InitData has to come first.
    if (unlockData) UnlockManager::SetUnlockData(unlockData->id);
}

void ItemShop::Selected() {
    if (!isUnlock) return;
    // slot -> page -> box
    Transform* page = transform()->parent();
    // Exactly two levels up: with another layer in the hierarchy the box would not be found and
    // the earlier selection would stay highlighted.
    UIBox* box = page && page->parent() ? page->parent()->GetComponent<UIBox>() : nullptr;
    if (box) box->CancelAllItem();
    if (bg) bg->sprite = selectedBgSprite;
    // Without weapon data the tile is highlighted, but the chosen weapon stays as it was.
    if (!armsData) return;
    if (PlayLevel::current) PlayLevel::current->OpenModle(armsData->name);
    Progress::ChooseWeapon(armsData->name);
}

bool ItemShop::forSale() const { return unlockData && unlockData->order < 0 && !isUnlock; }

void ItemShop::ShowPrice(int price) {
    if (!priceTag) return;
    // Depends on the entry and the unlock state, so a price arriving after the unlock leaves the
    // tag hidden.
    priceTag->SetActive(forSale());
    if (Text* label = priceTag->GetComponentInChildren<Text>(true)) label->SetText(std::to_string(price));
}

bool ItemShop::Check(const std::string& name) const { return armsData && armsData->name == name; }

void ItemShop::Ad() {
    if (!unlockData || !PlayLevel::current) return;
    if (!PlayLevel::current->PlayReward(SentEvent::SHOP_PANEL, PlayLevel::current->curLevel)) return;
    // The tile may be gone or hold no entry by the time the ad ends, so the callback tests both.
    // It is one shared slot: setting it replaces the callback of an earlier ad.
    Ref<ItemShop> self = this;
    AdsManager::successCallback = [self] {
        if (!self || !self->unlockData) return;
        Progress::WatchUnlockAd(self->unlockData->id);
        // The count is read back from the stored progress, so the label shows what was recorded.
        self->ShowAdCount(Progress::AdsWatched(self->unlockData->id));
    };
}

void ItemShop::ShowAdCount(int watched) {
    if (!adButton || !unlockData) return;
    // The button goes away once the count is reached: 2 of 3 keeps it, 3 of 3 hides it.
    adButton->gameObject()->SetActive(watched < unlockData->ad);
    if (Text* label = adButton->GetComponentInChildren<Text>(true))
        label->SetText(Concat(watched, "/", unlockData->ad));
}

}  // namespace sk
