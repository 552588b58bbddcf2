/*
 * Tints a graphic to show whether its control is disabled, pressed or normal. The pointer handlers
 * update the pressed flag and ApplyTint picks the colour; LateUpdate repeats that, so changes to
 * interactable or the canvas groups show without a notification.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace sk {

SK_COMPONENT(Selectable, Behaviour) {
    r.Field("interactable", &Selectable::interactable);
    r.Field("targetGraphic", &Selectable::targetGraphic);
    r.Field("normalColor", &Selectable::normalColor);
    r.Field("pressedColor", &Selectable::pressedColor);
    r.Field("disabledColor", &Selectable::disabledColor);
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::LateUpdate() { ApplyTint(); }

void Selectable::OnDisable() {
    // A press must not outlive the disabling, or the control would come back looking pressed.
    pressed_ = false;
    if (targetGraphic) targetGraphic->SetTint(normalColor);
}

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && groups_.InteractableFor(gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyTint();
}

// Skips the IsInteractable check so that a press still ends if the control was switched off
// meanwhile.
void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    if (!targetGraphic) return;
    targetGraphic->SetTint(!IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor);
}

}  // namespace sk
