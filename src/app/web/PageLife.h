#pragma once
#include "platform/core/Engine.h"

namespace sk {

// What the phone says about the page: hidden, frozen, left or out of focus, and frames that
// stopped coming for more than a second. The game then loses focus, which opens the pause screen
// as the HUD's pause button does; the page also stops the sound and saves at once.
class PageLife : public EngineSystem {
public:
    // The page's listeners, once: a save and a silent audio context whenever the page goes away;
    // haptic pulses go to the phone's vibration.
    static void Watch();
    // After the input poll, which reports only what the window backend saw.
    void OnFrameBegin() override;
    void OnFrameEnd() override;

private:
    double lastFrameEnd_ = 0;
    bool paused_ = false;
};

}  // namespace sk
