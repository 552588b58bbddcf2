/*
 * Keeps a marker's look in step with the colour-blind setting. Refresh runs on enabling and in
 * each late update, but does its work just when the setting differs from the look last applied.
 */
#include "ui/ColorBlindLook.h"

#include "data/Accessibility.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace sk {

SK_COMPONENT(ColorBlindLook, Behaviour) {
    r.Field("standard", &ColorBlindLook::standard);
    r.Field("safe", &ColorBlindLook::safe);
    r.Field("standardSprite", &ColorBlindLook::standardSprite);
    r.Field("safeSprite", &ColorBlindLook::safeSprite);
}

void ColorBlindLook::Refresh() {
    int cb = Accessibility::ColorBlind() ? 1 : 0;
    // shown_ starts at -1, which matches neither 0 nor 1, so the first call always applies a look.
    if (cb == shown_) return;
    shown_ = cb;
    if (standard) standard->SetActive(!cb);
    if (safe) safe->SetActive(cb);
    if (Image* image = GetComponent<Image>()) {
        const auto& sprite = cb ? safeSprite : standardSprite;
        // With no sprite set for the wanted look, the image keeps its current one.
        if (sprite) image->sprite = sprite;
    }
}

}  // namespace sk
