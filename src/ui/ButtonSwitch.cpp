/*
 * Links a group of buttons so that pressing one releases the others. Start adds a listener to each
 * button that is set, and a press leads to ClickButton, which sends the releases first and then
 * the press.
 */
#include "ui/ButtonSwitch.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Button.h"
#include "ui/ButtonClickChangeImage.h"

namespace sk {

SK_COMPONENT(ButtonSwitch, Behaviour) {
    r.Field("buttons", &ButtonSwitch::buttons);
    r.Method("UpdataButtons", &ButtonSwitch::UpdataButtons);
}

void ButtonSwitch::Start() { UpdataButtons(); }

void ButtonSwitch::UpdataButtons() {
    for (auto& button : buttons) {
        if (!button) continue;
        Ref<Button> target = button;
        // The listener holds references, not bare pointers, and tests both when the button is
        // pressed, since either object may be gone by then.
        Ref<ButtonSwitch> self = this;
        button->onClick.AddListener([self, target] {
            if (self && target) self->ClickButton(target.get());
        });
    }
}

void ButtonSwitch::ClickButton(Button* button) {
    std::vector<ButtonClickChangeImage*> pressed = button->GetComponentsInChildren<ButtonClickChangeImage>();
    // Stays null when the button has no such component, and then nothing is exempt from the
    // release below. With buttons A, B and C holding one component each, pressing B releases A and
    // C, then presses B.
    ButtonClickChangeImage* lastPressed = pressed.empty() ? nullptr : pressed.back();
    for (auto& listed : buttons) {
        if (!listed) break;
        for (ButtonClickChangeImage* c : listed->GetComponentsInChildren<ButtonClickChangeImage>())
            if (c != lastPressed) c->ButtonUp();
    }
    for (ButtonClickChangeImage* c : pressed) c->ButtonDown();
}

}  // namespace sk
