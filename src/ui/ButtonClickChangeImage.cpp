/*
 * A click swaps the image between two sprites, while press and release each replay the pop
 * animation and then queue a change of sibling order.
 */
#include "ui/ButtonClickChangeImage.h"

#include "data/Lin.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "ui/UIAnimation.h"

namespace sk {

SK_COMPONENT(ButtonClickChangeImage, Behaviour) {
    r.Field("initialImageSprite", &ButtonClickChangeImage::initialImageSprite);
    r.Field("clickImageSprite", &ButtonClickChangeImage::clickImageSprite);
    r.Method("ButtonClick", &ButtonClickChangeImage::ButtonClick);
    r.Method("ButtonDown", &ButtonClickChangeImage::ButtonDown);
    r.Method("ButtonUp", &ButtonClickChangeImage::ButtonUp);
    r.Method("MoveToFront", &ButtonClickChangeImage::MoveToFront);
    r.Method("MoveToSecondPlace", &ButtonClickChangeImage::MoveToSecondPlace);
}

void ButtonClickChangeImage::Start() { image = GetComponent<Image>(); }

void ButtonClickChangeImage::ButtonClick() {
    // The image is looked up in Start, so a click on an object without one changes nothing.
    if (!image) return;
    // Whatever sprite is not the initial one counts as clicked: a third sprite set from elsewhere
    // also goes back to the initial one here.
    image->sprite = image->sprite == initialImageSprite ? clickImageSprite : initialImageSprite;
}

void ButtonClickChangeImage::ButtonDown() {
    PlayPressAnimation();
    // Press and release use the same 0.1 delay, so after a quick tap the move to the front still
    // comes due before the move back.
    Invoke(this, &ButtonClickChangeImage::MoveToFront, 0.1f);
}

void ButtonClickChangeImage::ButtonUp() {
    PlayPressAnimation();
    Invoke(this, &ButtonClickChangeImage::MoveToSecondPlace, 0.1f);
}

void ButtonClickChangeImage::MoveToFront() { transform()->SetAsLastSibling(); }

void ButtonClickChangeImage::MoveToSecondPlace() { Lin::SetGameObjectChildOrder(gameObject(), 1); }

void ButtonClickChangeImage::PlayPressAnimation() {
    if (auto* anim = GetComponentInChildren<UIAnimation>()) anim->ShowAnimation();
}

}  // namespace sk
