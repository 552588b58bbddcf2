/*
 * Gives a slot its shared behaviour: a tap is passed to Selected, unlocking and deselecting put
 * the unlocked background in place, and the level label is written and shown on request.
 */
#include "ui/box/Item.h"

#include "data/Messages.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace sk {

SK_COMPONENT(Item, Behaviour) {
    r.Field("bg", &Item::bg);
    r.Field("goodsImage", &Item::goodsImage);
    r.Field("unlockButton", &Item::unlockButton);
    r.Field("unlockBgSprite", &Item::unlockBgSprite);
    r.Field("selectedBgSprite", &Item::selectedBgSprite);
    r.Method("Selected", &Item::Selected);
}

void Item::StartItem() {
    if (!unlockButton) return;
    // The listener tests its Ref at the tap, so a slot that is gone by then is not called.
    Ref<Item> self = this;
    unlockButton->onClick.AddListener([self] {
        if (self) self->Selected();
    });
}

void Item::Unlock() {
    isUnlock = true;
    if (bg) bg->sprite = unlockBgSprite;
}

void Item::CancelSelected() {
    // A slot still locked keeps the background it has.
    if (isUnlock && bg) bg->sprite = unlockBgSprite;
}

void Item::SetLevelLabel(int level, bool shown) {
    Text* label = GetComponentInChildren<Text>(true);
    if (!label) return;
    // A negative level leaves the text as it was; only the visibility changes.
    if (level >= 0) label->SetTextId(Messages::ITEM_LEVEL, {{"level", std::to_string(level)}});
    label->gameObject()->SetActive(shown);
}

}  // namespace sk
