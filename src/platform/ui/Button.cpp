#include "platform/ui/Button.h"

#include "platform/core/Reflect.h"

namespace sk {

SK_COMPONENT(Button, Selectable) {
    // The scene's bound calls are read and copied as the field "onClick".
    r.info().fields.push_back(FieldInfo{"onClick", DescOf<std::vector<BoundCall>>(),
                                        [](void* self) -> void* { return &static_cast<Button*>(self)->onClick.calls; }});
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace sk
