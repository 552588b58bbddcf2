// First-run guidance: each hint shows until the player has done it once, and is remembered.
#include "ui/FirstRunGuide.h"

#include "level/HuntLevelFixture.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "ui/PlayUI.h"

namespace sk::test {
namespace {

using FirstRunGuideTest = HuntLevelFixture;

TEST_F(FirstRunGuideTest, DragThenThrowEachShownUntilDoneAndRemembered) {
    UseRegion(FloorRegion(1));
    // The creature starts behind the view, so the player has to look for it.
    GameManager* gm = StartSearch();
    ASSERT_NE(gm, nullptr);
    auto* guide = GameObject::Find("Canvas")->GetComponentInChildren<FirstRunGuide>(true);
    ASSERT_NE(guide, nullptr);
    PlayUI* ui = gm->playUI.get();
    ASSERT_NE(ui, nullptr);
    Step();
    ASSERT_EQ(guide->shown(), FirstRunGuide::Step::Look);
    EXPECT_TRUE(ui->tipText->gameObject()->activeSelf());
    EXPECT_EQ(ui->tipText->GetText(), "Drag to look around");
    EXPECT_TRUE(guide->hand->activeSelf());

    // A short drag is not yet a look around; a longer one is.
    Vector2 finger(Screen::width() * 0.5f, Screen::height() * 0.5f);
    input->TouchBegin(0, finger);
    Step();
    for (int i = 0; i < 8; ++i) {
        finger += Vector2(10, 0);
        input->TouchMove(0, finger);
        Step();
        if (i == 3) {
            EXPECT_EQ(PlayerPrefs::GetInt(FirstRunGuide::LOOK_DONE, 0), 0) << "40 px";
        }
    }
    Step();
    EXPECT_EQ(PlayerPrefs::GetInt(FirstRunGuide::LOOK_DONE, 0), 1) << "80 px";
    input->TouchEnd(0);
    Step();
    EXPECT_NE(guide->shown(), FirstRunGuide::Step::Look);

    ASSERT_EQ(gm->spiders.size(), 1u);
    Ref<GameObject> creature = gm->spiders[0];
    DragOnto(gm, creature);
    ASSERT_EQ(gm->gp, GamePhase::Play);
    Step();
    ASSERT_EQ(guide->shown(), FirstRunGuide::Step::Throw);
    EXPECT_EQ(ui->tipText->GetText(), "Tap the creature to throw");

    StepSeconds(0.7f);
    ASSERT_TRUE(TapUntilDead(creature));
    EXPECT_EQ(PlayerPrefs::GetInt(FirstRunGuide::THROW_DONE, 0), 1);
    EXPECT_EQ(guide->shown(), FirstRunGuide::Step::None);
    EXPECT_FALSE(ui->tipText->gameObject()->activeSelf());
    EXPECT_FALSE(guide->hand->activeSelf());
}

TEST_F(FirstRunGuideTest, APlayerWhoHasDoneBothSeesNoHint) {
    PlayerPrefs::SetInt(FirstRunGuide::LOOK_DONE, 1);
    PlayerPrefs::SetInt(FirstRunGuide::THROW_DONE, 1);
    UseRegion(FloorRegion(1));
    GameManager* gm = StartSearch();
    ASSERT_NE(gm, nullptr);
    auto* guide = GameObject::Find("Canvas")->GetComponentInChildren<FirstRunGuide>(true);
    ASSERT_NE(guide, nullptr);
    for (int i = 0; i < 120; ++i) {
        Step();
        ASSERT_EQ(guide->shown(), FirstRunGuide::Step::None);
    }
}

}  // namespace
}  // namespace sk::test
