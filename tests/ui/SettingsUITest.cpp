/*
 * Drives the settings panel inside a spawned canvas and checks three things after each change: the
 * widget, the stored preference and the system it controls. Preferences are written before the
 * panel opens, since its first frame reads them. Sound, haptics, accessibility and language are
 * held in static state that outlives a scene, so the tests put it back by clearing the keys and
 * applying again.
 */
#include "ui/SettingsUI.h"

#include <gtest/gtest.h>

#include "data/Accessibility.h"
#include "data/Language.h"
#include "platform/core/GameObject.h"
#include "platform/core/SystemLocale.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/Haptics.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "support/SceneFixture.h"
#include "ui/PlayUI.h"
#include "ui/Switch.h"
#include "platform/ui/TextLayout.h"

namespace sk {
namespace {

class SettingsScene : public test::SceneFixture {
protected:
    // Spawns a fresh canvas, activates the panel and runs one frame, so that the switches already
    // show the stored values on return. A caller that opens it twice must destroy the first
    // canvas, because the lookup goes by name.
    SettingsUI* Open() {
        EXPECT_NE(Spawn("Prefabs/Canvas"), nullptr);
        auto* settings = GameObject::Find("Canvas")->transform()->Find("SettingsPanel")->gameObject();
        settings->SetActive(true);
        Step();
        return settings->GetComponent<SettingsUI>();
    }
    void TearDown() override {
        // Clears the faked system languages and the stored choice, then applies, in that order:
        // Apply() works from both, and the language would otherwise carry over into later tests.
        SystemLocale::Override(std::vector<std::string>{});
        PlayerPrefs::DeleteKey("language");
        Language::Apply();
        SceneFixture::TearDown();
    }
};

TEST_F(SettingsScene, StoredValuesSetTheSwitchesOnTheFirstFrame) {
    struct Case {
        int audio, haptics;
        // The second case stores 2 for haptics, which must read as off; a plain non-zero test
        // would take it as on.
        bool audioOn, hapticsOn;
    } cases[] = {{0, 1, false, true}, {1, 2, true, false}};  // anything but 1 is off
    for (const Case& c : cases) {
        PlayerPrefs::SetInt("Audio", c.audio);
        PlayerPrefs::SetInt("Haptics", c.haptics);
        SettingsUI* ui = Open();
        EXPECT_EQ(ui->audioOn, c.audioOn);
        EXPECT_EQ(ui->hapticsOn, c.hapticsOn);
        EXPECT_EQ(ui->audioSwitch->IsOn, c.audioOn);
        EXPECT_EQ(ui->hapticsSwitch->IsOn, c.hapticsOn);
        EXPECT_EQ(ui->audioSwitch->img->sprite, c.audioOn ? ui->audioSwitch->spOn : ui->audioSwitch->spOff);
        // The row's speaker tells the state too, and follows a toggle.
        ASSERT_NE(ui->audioOffSprite, nullptr);
        EXPECT_EQ(ui->audioIcon->sprite, c.audioOn ? ui->audioOnSprite : ui->audioOffSprite);
        ui->ToggleAudio();
        EXPECT_EQ(ui->audioIcon->sprite, c.audioOn ? ui->audioOffSprite : ui->audioOnSprite);
        ui->ToggleHaptics();
        // The fallback of -1 is neither state, so a toggle that stored nothing fails here. In the
        // second case haptics go from 2, read as off, to 1.
        EXPECT_EQ(PlayerPrefs::GetInt("Audio", -1), c.audioOn ? 0 : 1);
        EXPECT_EQ(PlayerPrefs::GetInt("Haptics", -1), c.hapticsOn ? 0 : 1);
        // Removes this canvas and lets the frame end, so that the next Open() finds its own.
        Destroy(GameObject::Find("Canvas"));
        Step();
    }
}

// The comfort settings live under keys of their own: "Audio" and "Haptics" keep their meaning.
TEST_F(SettingsScene, ComfortSettingsStoreTheirOwnKeysAndApplyAtOnce) {
    SettingsUI* ui = Open();
    // These widgets are dereferenced below, so the test stops here if one is not wired up.
    ASSERT_TRUE(ui->hapticStrengthText && ui->sfxSlider && ui->musicSlider && ui->largeTextSwitch);
    EXPECT_EQ(ui->hapticStrengthText->GetText(), "Full");
    EXPECT_FALSE(ui->reducedMotionSwitch->IsOn);
    EXPECT_EQ(ui->reducedMotionSwitch->img->sprite, ui->reducedMotionSwitch->spOff);
    EXPECT_FLOAT_EQ(ui->musicSlider->value(), 0.6f);

    ui->CycleHapticStrength();  // full -> off
    EXPECT_EQ(ui->hapticStrengthText->GetText(), "Off");
    // Empties the record first, so that it holds nothing but the pulse sent on the next line.
    Haptics::ClearRecorded();
    Haptics::Pulse(1);
    EXPECT_TRUE(Haptics::Recorded().empty());
    ui->CycleHapticStrength();  // off -> low
    Haptics::ClearRecorded();
    Haptics::Pulse(1);
    ASSERT_EQ(Haptics::Recorded().size(), 1u);
    // A full pulse of 1 comes out scaled to the low strength, so the setting acts on the pulse
    // itself.
    EXPECT_FLOAT_EQ(Haptics::Recorded()[0], Accessibility::LOW_HAPTICS);
    // The strength was changed twice by now, yet the on/off key is still absent: the two settings
    // do not share storage.
    EXPECT_FALSE(PlayerPrefs::HasKey("Haptics"));

    // This text lies outside the settings panel, which shows that the large-text setting reaches
    // the whole interface.
    Text* tip = GameObject::Find("Canvas")->transform()->Find("TipText")->gameObject()->GetComponent<Text>();
    int base = tip->fontSize;
    ui->ToggleLargeText();
    EXPECT_FLOAT_EQ(tip->displayedFontSize(), static_cast<float>(base) * Accessibility::LARGE_TEXT_SCALE);
    EXPECT_EQ(tip->fontSize, base);  // the designed size is never rewritten
    ui->ToggleLargeText();
    EXPECT_FLOAT_EQ(tip->displayedFontSize(), static_cast<float>(base));

    ui->ToggleReducedMotion();
    EXPECT_EQ(PlayerPrefs::GetInt(Accessibility::REDUCED_MOTION, 0), 1);
    // Reduced motion stops movement altogether: the scale is 0, not a smaller fraction.
    EXPECT_EQ(Accessibility::MotionScale(), 0);
    ui->ToggleColorBlind();
    EXPECT_TRUE(RenderSettings::outlineColorOverride);
    ui->sfxSlider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(Accessibility::SFX_VOLUME, 1), 0.25f);
    EXPECT_FALSE(PlayerPrefs::HasKey("Audio"));

    // Deleting the keys does not by itself undo what was applied. Apply() reads the defaults back
    // in and resets the outline override and the haptic strength.
    PlayerPrefs::DeleteAll();
    Accessibility::Apply();
    EXPECT_FALSE(RenderSettings::outlineColorOverride);
    EXPECT_EQ(Haptics::strength, 1);
}

// The language row changes every label at once, the open panel's and the HUD's numbered one,
// without closing anything; six taps go through every language and back to the system's.
TEST_F(SettingsScene, TheLanguageRowSwitchesTheOpenInterfaceAtOnce) {
    // A regional tag with no exact entry in the list of languages; the German titles below show
    // that it falls back to its base language.
    SystemLocale::Override(std::vector<std::string>{"de-AT"});
    Language::Apply();
    SettingsUI* ui = Open();
    Transform* canvas = GameObject::Find("Canvas")->transform();
    // The labels are looked up once and kept, so the checks below prove that the same Text objects
    // change in place.
    auto label = [&](const char* path) { return canvas->Find(path)->gameObject()->GetComponent<Text>(); };
    Text* title = label("SettingsPanel/Box/Title");
    Text* name = label("SettingsPanel/Box/Language/Button/Label");
    Text* level = label("TopBar/LevelText");
    // Gives the HUD label its number. Later checks expect the 3 to survive each language change
    // without another UpdateUI call.
    canvas->gameObject()->GetComponent<PlayUI>()->UpdateUI(3);
    EXPECT_EQ(title->GetText(), "Einstellungen");
    EXPECT_EQ(name->GetText(), "System");

    ui->NextLanguage();
    EXPECT_EQ(PlayerPrefs::GetString("language"), "en");
    EXPECT_EQ(title->GetText(), "Settings");
    EXPECT_EQ(name->GetText(), "English");
    EXPECT_EQ(level->GetText(), "Level 3");

    ui->NextLanguage();
    Step();
    EXPECT_EQ(PlayerPrefs::GetString("language"), "zh-Hans");
    EXPECT_TRUE(ui->gameObject()->activeSelf());
    EXPECT_EQ(title->GetText(), "设置");
    EXPECT_EQ(name->GetText(), "简体中文");
    EXPECT_EQ(level->GetText(), "第3关");
    EXPECT_EQ(title->Layout().glyphs.size(), 2u);  // laid out again in the new text

    // Taps three to five. With English and Chinese before them and the system setting after, they
    // complete the cycle of six.
    for (const char* expected : {"Español", "日本語", "Deutsch"}) {
        ui->NextLanguage();
        EXPECT_EQ(name->GetText(), expected);
    }
    ui->NextLanguage();  // back to following the system, which asks for German
    // The fallback "unset" would show up if the key had been deleted, so this also checks that the
    // key is still stored.
    EXPECT_EQ(PlayerPrefs::GetString("language", "unset"), "");
    EXPECT_EQ(name->GetText(), "System");
    EXPECT_EQ(title->GetText(), "Einstellungen");
}

// A stored language is named on the row when the panel first opens.
TEST_F(SettingsScene, TheLanguageRowNamesAStoredLanguage) {
    // Stored and applied before the panel exists, so the row can only learn the language while
    // opening, not from a tap.
    PlayerPrefs::SetString("language", "ja");
    Language::Apply();
    Open();
    Transform* row = GameObject::Find("Canvas")->transform()->Find("SettingsPanel/Box/Language/Button/Label");
    EXPECT_EQ(row->gameObject()->GetComponent<Text>()->GetText(), "日本語");
}

}  // namespace
}  // namespace sk
