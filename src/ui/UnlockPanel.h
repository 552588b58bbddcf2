#pragma once
#include "platform/core/Behaviour.h"

namespace sk {

// The panel shown after a tripled payout; its button leads on to the next level.
class UnlockPanel : public Behaviour {
public:
    void ShowPanel();
};

}  // namespace sk
