#include "ui/SettingsUI.h"

#include "data/G.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/io/PlayerPrefs.h"
#include "ui/Switch.h"

namespace sk {

SK_COMPONENT(SettingsUI, Behaviour) {
    r.Field("audioSwitch", &SettingsUI::audioSwitch);
    r.Field("hapticsSwitch", &SettingsUI::hapticsSwitch);
    r.Field("audioOn", &SettingsUI::audioOn);
    r.Field("hapticsOn", &SettingsUI::hapticsOn);
    r.Method("Show", &SettingsUI::Show);
    r.Method("Hide", &SettingsUI::Hide);
    r.Method("ToggleAudio", &SettingsUI::ToggleAudio);
    r.Method("ToggleHaptics", &SettingsUI::ToggleHaptics);
}

// The switches start in the on look; a stored value other than 1 flips them once.
void SettingsUI::Start() {
    int audio = PlayerPrefs::GetInt(G::AUDIO, 1);
    audioOn = audio == 1;
    if (audio != 1 && audioSwitch) audioSwitch->Toggle();
    int haptics = PlayerPrefs::GetInt(G::HAPTICS, 1);
    hapticsOn = haptics == 1;
    if (haptics != 1 && hapticsSwitch) hapticsSwitch->Toggle();
}

void SettingsUI::Show() { gameObject()->SetActive(true); }

void SettingsUI::Hide() { gameObject()->SetActive(false); }

void SettingsUI::ToggleAudio() {
    audioOn = !audioOn;
    PlayerPrefs::SetInt(G::AUDIO, audioOn ? 1 : 0);
}

void SettingsUI::ToggleHaptics() {
    hapticsOn = !hapticsOn;
    PlayerPrefs::SetInt(G::HAPTICS, hapticsOn ? 1 : 0);
}

}  // namespace sk
