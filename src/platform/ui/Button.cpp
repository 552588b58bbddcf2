#include "platform/ui/Button.h"

#include "platform/core/Reflect.h"

namespace sk {

SK_COMPONENT(Button, Selectable) {
    // The scene's bound calls are read and copied as the field "onClick".
    BoundCallsField(r, "onClick", &Button::onClick);
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace sk
