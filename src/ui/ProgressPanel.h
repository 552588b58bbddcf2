#pragma once
#include "platform/core/Behaviour.h"

namespace sk {

// The level progress bar of the HUD.
class ProgressPanel : public Behaviour {
public:
    void ShowPanel();
    void HidePanel();
};

}  // namespace sk
