#pragma once
#include "platform/core/Behaviour.h"

namespace sk {

// On an interface canvas: applies the player's comfort settings when the scene starts and
// whenever the settings panel changes one (larger interface text, haptic strength, outlines).
// Larger text is the canvas's text scale, so a label made, cloned or shown later follows it too.
class AccessibilityLook : public Behaviour {
public:
    void Awake() override;
    void Refresh();
};

}  // namespace sk
