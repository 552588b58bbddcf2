/*
 * InitData ties a tile to its manual record and gives it the locked look with the level that opens
 * it; Unlock then puts the picture in place, and Selected opens the model by the record's name.
 */
#include "ui/ItemManual.h"

#include "data/G.h"
#include "data/GameData.h"
#include "data/UnlockManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/io/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "ui/box/UIBox.h"
#include "ui/PlayLevel.h"

namespace sk {

SK_COMPONENT(ItemManual, Item) {}

void ItemManual::InitData(UnlockData* type) {
    if (!type) return;
    wormManualData.reset();
    // The game data must be loaded by now, as it is used without a test.
    if (const WormManualData* record = G::dc.gd->wormManualDatasDict.Find(type->typeId)) wormManualData = *record;
    // A missing record is only logged: the tile still works, but without a picture or a model to
    // open.
    if (!wormManualData)
        Debug::LogError(Concat("game_data: unlock entry ", type->id, " names the missing manual record ", type->typeId));
    if (goodsImage) goodsImage->gameObject()->SetActive(true);
    SetLevelLabel(type->level, true);
    // Comes last because Unlock needs the record found above and replaces the level label just
    // set.
    if (UnlockManager::unlockDataDict[type->id]) Unlock();
}

void ItemManual::Unlock() {
    Item::Unlock();
    if (goodsImage && wormManualData) goodsImage->sprite = Resources::Load<Sprite>("WormSprites/" + wormManualData->iconName);
    SetLevelLabel(-1, false);
}

void ItemManual::Selected() {
    if (!isUnlock) return;
    // The box is cleared first, so that clearing can't undo the highlight set next.
    if (UIBox* box = GetComponentInParent<UIBox>()) box->CancelAllItem();
    if (bg) bg->sprite = selectedBgSprite;
    if (PlayLevel::current && wormManualData) PlayLevel::current->OpenModle(wormManualData->name);
}

}  // namespace sk
