#include "ui/SettingsUI.h"

#include "data/Accessibility.h"
#include "data/G.h"
#include "data/Language.h"
#include "data/Messages.h"
#include "hunt/GamePause.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/services/Haptics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "player/AudioManager.h"
#include "ui/AccessibilityLook.h"
#include "ui/Switch.h"

namespace sk {

SK_COMPONENT(SettingsUI, Behaviour) {
    r.Field("audioSwitch", &SettingsUI::audioSwitch);
    r.Field("audioIcon", &SettingsUI::audioIcon);
    r.Field("audioOnSprite", &SettingsUI::audioOnSprite);
    r.Field("audioOffSprite", &SettingsUI::audioOffSprite);
    r.Field("hapticsSwitch", &SettingsUI::hapticsSwitch);
    r.Field("audioOn", &SettingsUI::audioOn);
    r.Field("hapticsOn", &SettingsUI::hapticsOn);
    r.Method("Show", &SettingsUI::Show);
    r.Method("Hide", &SettingsUI::Hide);
    r.Method("ToggleAudio", &SettingsUI::ToggleAudio);
    r.Method("ToggleHaptics", &SettingsUI::ToggleHaptics);
    r.Field("sfxSlider", &SettingsUI::sfxSlider);
    r.Field("musicSlider", &SettingsUI::musicSlider);
    r.Field("hapticStrengthText", &SettingsUI::hapticStrengthText);
    r.Field("reducedMotionSwitch", &SettingsUI::reducedMotionSwitch);
    r.Field("largeTextSwitch", &SettingsUI::largeTextSwitch);
    r.Field("colorBlindSwitch", &SettingsUI::colorBlindSwitch);
    r.Field("languageText", &SettingsUI::languageText);
    r.Method("CycleHapticStrength", &SettingsUI::CycleHapticStrength);
    r.Method("ToggleReducedMotion", &SettingsUI::ToggleReducedMotion);
    r.Method("ToggleLargeText", &SettingsUI::ToggleLargeText);
    r.Method("ToggleColorBlind", &SettingsUI::ToggleColorBlind);
    r.Method("NextLanguage", &SettingsUI::NextLanguage);
}

namespace {

const char* const kStrengthNames[] = {Messages::HAPTICS_OFF, Messages::HAPTICS_LOW, Messages::HAPTICS_FULL};

// The comfort switches are off by default: shown in their look at once, without a tap sound.
void ShowSwitch(Switch* sw, bool on) {
    // A switch that already shows the wanted state is left alone, sprite included.
    if (!sw || sw->IsOn == on) return;
    sw->IsOn = on;
    if (sw->img) sw->img->sprite = on ? sw->spOn : sw->spOff;
}

// A missing key reads as 0, so the first flip stores 1. A stored 1 becomes 0, and other values
// become 1.
void Flip(const char* key) { PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key, 0) == 1 ? 0 : 1); }

}  // namespace

// The switches start in the on look; a stored value other than 1 flips them once.
void SettingsUI::Start() {
    int audio = PlayerPrefs::GetInt(G::AUDIO, 1);
    audioOn = audio == 1;
    if (audio != 1 && audioSwitch) audioSwitch->Toggle();
    ShowAudioIcon();
    int haptics = PlayerPrefs::GetInt(G::HAPTICS, 1);
    hapticsOn = haptics == 1;
    if (haptics != 1 && hapticsSwitch) hapticsSwitch->Toggle();
    StartComfortSettings();
}

void SettingsUI::StartComfortSettings() {
    if (sfxSlider) {
        sfxSlider->SetValueWithoutNotify(Accessibility::SfxVolume());
        sfxSlider->onValueChanged.AddListener([](float v) { PlayerPrefs::SetFloat(Accessibility::SFX_VOLUME, v); });
    }
    if (musicSlider) {
        musicSlider->SetValueWithoutNotify(Accessibility::MusicVolume());
        musicSlider->onValueChanged.AddListener([](float v) { PlayerPrefs::SetFloat(Accessibility::MUSIC_VOLUME, v); });
    }
    if (hapticStrengthText) hapticStrengthText->SetTextId(kStrengthNames[Accessibility::HapticStrength()]);
    ShowSwitch(reducedMotionSwitch.get(), Accessibility::MotionScale() == 0);
    ShowSwitch(largeTextSwitch.get(), Accessibility::LargeText());
    ShowSwitch(colorBlindSwitch.get(), Accessibility::ColorBlind());
    ShowLanguage();
}

void SettingsUI::CycleHapticStrength() {
    if (AudioManager::instance) AudioManager::instance->Tap();
    int next = (Accessibility::HapticStrength() + 1) % 3;
    PlayerPrefs::SetInt(Accessibility::HAPTIC_STRENGTH, next);
    if (hapticStrengthText) hapticStrengthText->SetTextId(kStrengthNames[next]);
    Changed();
    Haptics::Vibrate();  // a taste of the new strength
}

void SettingsUI::ToggleReducedMotion() {
    // Changed takes no argument, so the new value must be in the preferences before it is called.
    // The other two comfort toggles keep the same order.
    Flip(Accessibility::REDUCED_MOTION);
    Changed();
}

void SettingsUI::ToggleLargeText() {
    Flip(Accessibility::LARGE_TEXT);
    Changed();
}

void SettingsUI::ToggleColorBlind() {
    Flip(Accessibility::COLOR_BLIND);
    Changed();
}

// Every label that names an id follows at its next layout: nothing is rebuilt.
void SettingsUI::NextLanguage() {
    if (AudioManager::instance) AudioManager::instance->Tap();
    Language::Next();
    ShowLanguage();
}

void SettingsUI::ShowLanguage() {
    if (!languageText) return;
    languageText->SetTextId(Language::FollowsSystem() ? Messages::LANGUAGE_SYSTEM : Messages::LANGUAGE_NAME);
}

void SettingsUI::Changed() {
    // An AccessibilityLook found from this object upwards does the refresh; without one the
    // settings are applied directly.
    if (auto* look = GetComponentInParent<AccessibilityLook>()) look->Refresh();
    else Accessibility::Apply();
}

// Must pair with the release in OnDisable under the same reason, or the level would stay held
// after the panel closes.
void SettingsUI::OnEnable() { GamePause::Hold(GamePause::Settings); }

void SettingsUI::OnDisable() { GamePause::Release(GamePause::Settings); }

void SettingsUI::Show() { gameObject()->SetActive(true); }

void SettingsUI::Hide() { gameObject()->SetActive(false); }

void SettingsUI::ToggleAudio() {
    audioOn = !audioOn;
    PlayerPrefs::SetInt(G::AUDIO, audioOn ? 1 : 0);
    ShowAudioIcon();
}

void SettingsUI::ShowAudioIcon() {
    const std::shared_ptr<Sprite>& look = audioOn ? audioOnSprite : audioOffSprite;
    if (audioIcon && look) audioIcon->sprite = look;
}

void SettingsUI::ToggleHaptics() {
    hapticsOn = !hapticsOn;
    PlayerPrefs::SetInt(G::HAPTICS, hapticsOn ? 1 : 0);
}

}  // namespace sk
