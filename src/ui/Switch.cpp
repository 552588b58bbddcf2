/*
 * Keeps an on/off state and shows it by swapping the sprite of the Image on its own object. Toggle
 * stores no preference; the owner does that.
 */
#include "ui/Switch.h"

#include "platform/core/Reflect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "player/AudioManager.h"

namespace sk {

SK_COMPONENT(Switch, Behaviour) {
    r.Field("spOn", &Switch::spOn);
    r.Field("spOff", &Switch::spOff);
    r.Field("IsOn", &Switch::IsOn);
    r.Method("Toggle", &Switch::Toggle);
}

void Switch::Awake() { img = GetComponent<Image>(); }

void Switch::Toggle() {
    if (AudioManager::instance) AudioManager::instance->Tap();
    IsOn = !IsOn;
    // Without an image the state still flips.
    if (img) img->sprite = IsOn ? spOn : spOff;
}

}  // namespace sk
