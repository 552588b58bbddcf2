#pragma once
#include "platform/core/Behaviour.h"
#include <memory>

#include "platform/core/Ref.h"

namespace sk {

class Image;
class Slider;
class Sprite;
class Switch;
class Text;

// The settings panel: audio and haptics switches backed by the preferences "Audio" and "Haptics".
class SettingsUI : public Behaviour {
public:
    Ref<Switch> audioSwitch;
    Ref<Image> audioIcon;  // the row's speaker, struck through while sound is off
    std::shared_ptr<Sprite> audioOnSprite;
    std::shared_ptr<Sprite> audioOffSprite;
    Ref<Switch> hapticsSwitch;
    bool audioOn = false;
    bool hapticsOn = false;
    // Comfort settings (keys of Accessibility).
    Ref<Slider> sfxSlider;
    Ref<Slider> musicSlider;
    Ref<Text> hapticStrengthText;
    Ref<Switch> reducedMotionSwitch;
    Ref<Switch> largeTextSwitch;
    Ref<Switch> colorBlindSwitch;
    Ref<Text> languageText;  // the language row's button

    void Start() override;
    void OnEnable() override;   // the level waits while the panel is open
    void OnDisable() override;
    void Show();
    void Hide();
    void ToggleAudio();
    void ToggleHaptics();
    void CycleHapticStrength();  // full -> off -> low -> full
    void ToggleReducedMotion();
    void ToggleLargeText();
    void ToggleColorBlind();
    void NextLanguage();  // the language row: the next choice, stored under "language"

private:
    void StartComfortSettings();
    void Changed();  // the interface and the engine follow a changed setting
    void ShowAudioIcon();
    void ShowLanguage();
};

}  // namespace sk
