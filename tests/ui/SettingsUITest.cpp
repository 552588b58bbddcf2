#include "ui/SettingsUI.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "support/SceneFixture.h"
#include "ui/Switch.h"

namespace sk {
namespace {

class SettingsScene : public test::SceneFixture {
protected:
    SettingsUI* Open() {
        EXPECT_NE(Spawn("Prefabs/Canvas"), nullptr);
        auto* settings = GameObject::Find("Canvas")->transform()->Find("SettingsPanel")->gameObject();
        settings->SetActive(true);
        Step();
        return settings->GetComponent<SettingsUI>();
    }
};

TEST_F(SettingsScene, StoredValuesSetTheSwitchesOnTheFirstFrame) {
    struct Case {
        int audio, haptics;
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
        ui->ToggleAudio();
        ui->ToggleHaptics();
        EXPECT_EQ(PlayerPrefs::GetInt("Audio", -1), c.audioOn ? 0 : 1);
        EXPECT_EQ(PlayerPrefs::GetInt("Haptics", -1), c.hapticsOn ? 0 : 1);
        Destroy(GameObject::Find("Canvas"));
        Step();
    }
}

}  // namespace
}  // namespace sk
