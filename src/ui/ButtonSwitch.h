#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sk {

class Button;

// Makes a group of buttons behave like tabs: the pressed one rises, the others are released.
class ButtonSwitch : public Behaviour {
public:
    std::vector<Ref<Button>> buttons;

    void Start() override;
    void UpdataButtons();
    void ClickButton(Button* button);
};

}  // namespace sk
