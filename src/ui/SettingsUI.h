#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sk {

class Switch;

// The settings panel: audio and haptics switches backed by the preferences "Audio" and "Haptics".
class SettingsUI : public Behaviour {
public:
    Ref<Switch> audioSwitch;
    Ref<Switch> hapticsSwitch;
    bool audioOn = false;
    bool hapticsOn = false;

    void Start() override;
    void Show();
    void Hide();
    void ToggleAudio();
    void ToggleHaptics();
};

}  // namespace sk
