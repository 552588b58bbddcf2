/*
 * Declares the retry panel's component, with its two buttons and the calls behind it.
 */
#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sk {

class Button;

// The retry panel.
class ResultUI : public Behaviour {
public:
    Ref<Button> retryButton;
    Ref<Button> continueButton;

    void ShowResult();
    void Retry();
};

}  // namespace sk
