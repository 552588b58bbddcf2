// First-run guidance: each hint shows until the player has done it once, and is remembered.
#include "ui/FirstRunGuide.h"

#include "level/HuntLevelFixture.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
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

// The look is done by a drag (above), by the camera's own flight that found the creature, or
// by a won level; and the throw hint's hand never lies over the creature.
TEST_F(FirstRunGuideTest, TheCameraFindingTheCreatureCountsAsTheLook) {
    UseRegion(FloorRegion(1));
    GameManager* gm = StartSearch();
    ASSERT_NE(gm, nullptr);
    auto* guide = GameObject::Find("Canvas")->GetComponentInChildren<FirstRunGuide>(true);
    Step();
    ASSERT_EQ(guide->shown(), FirstRunGuide::Step::Look);
    ASSERT_EQ(gm->spiders.size(), 1u);
    // No finger: the camera turns to the creature on its own and the hunt begins.
    for (int i = 0; i < 60 * 30 && gm->gp == GamePhase::Start; ++i) {
        gm->LookFirstSpider();
        Step();
    }
    ASSERT_EQ(gm->gp, GamePhase::Play);
    Step();
    EXPECT_EQ(PlayerPrefs::GetInt(FirstRunGuide::LOOK_DONE, 0), 1);

    ASSERT_EQ(guide->shown(), FirstRunGuide::Step::Throw);
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    for (int i = 0; i < 30; ++i) {
        Step();
        Vector3 s = camera->WorldToScreenPoint(gm->spiders[0]->transform()->position());
        Vector3 c[4];
        guide->hand->GetComponent<RectTransform>()->GetWorldCorners(c);
        EXPECT_FALSE(s.x > c[0].x && s.x < c[2].x && s.y > c[0].y && s.y < c[2].y)
            << "the hand covers the creature at " << s.x << ", " << s.y;
    }
}

// The throw hint's tip line moves off the creature wherever it stands, and goes home after.
TEST_F(FirstRunGuideTest, TheThrowTipNeverCoversTheCreature) {
    UseRegion(FloorRegion(1));
    GameManager* gm = StartSearch();
    ASSERT_NE(gm, nullptr);
    auto* guide = GameObject::Find("Canvas")->GetComponentInChildren<FirstRunGuide>(true);
    Ref<GameObject> creature = gm->spiders[0];
    ASSERT_TRUE(DragOnto(gm, creature));
    Step();
    ASSERT_EQ(guide->shown(), FirstRunGuide::Step::Throw);
    RectTransform* tip = gm->playUI->tipText->rectTransform();
    const Vector2 home = tip->anchoredPosition();
    Vector3 c[4];
    tip->GetWorldCorners(c);
    const float atHome = (c[0].y + c[2].y) * 0.5f;
    Camera* camera = Camera::main();
    for (float y : {atHome, Screen::height() * 0.5f, Screen::height() - atHome, Screen::height() * 0.2f}) {
        SCOPED_TRACE(y);
        float depth = camera->WorldToScreenPoint(creature->transform()->position()).z;
        creature->transform()->SetPosition(camera->ScreenToWorldPoint(Vector3(Screen::width() * 0.5f, y, depth)));
        Step();
        Vector3 s = camera->WorldToScreenPoint(creature->transform()->position());
        tip->GetWorldCorners(c);
        EXPECT_FALSE(s.x > c[0].x && s.x < c[2].x && s.y > c[0].y && s.y < c[2].y)
            << "the tip covers the creature at " << s.x << ", " << s.y;
    }
    ASSERT_TRUE(TapUntilDead(creature));
    EXPECT_EQ(tip->anchoredPosition(), home);
}

TEST_F(FirstRunGuideTest, AWonLevelCountsAsTheLook) {
    UseRegion(FloorRegion(1));
    GameManager* gm = StartSearch();
    ASSERT_NE(gm, nullptr);
    ASSERT_EQ(PlayerPrefs::GetInt(FirstRunGuide::LOOK_DONE, 0), 0);
    gm->Victory();
    EXPECT_EQ(PlayerPrefs::GetInt(FirstRunGuide::LOOK_DONE, 0), 1);
}

TEST_F(FirstRunGuideTest, APlayerWhoHasDoneBothSeesNoHint) {
    // Both keys are written before the level starts, so the guide finds them however early it
    // reads them.
    PlayerPrefs::SetInt(FirstRunGuide::LOOK_DONE, 1);
    PlayerPrefs::SetInt(FirstRunGuide::THROW_DONE, 1);
    UseRegion(FloorRegion(1));
    GameManager* gm = StartSearch();
    ASSERT_NE(gm, nullptr);
    auto* guide = GameObject::Find("Canvas")->GetComponentInChildren<FirstRunGuide>(true);
    ASSERT_NE(guide, nullptr);
    // 120 frames are two seconds of play. Checking after each one also catches a hint that shows
    // only briefly, and the ASSERT stops at the first such frame.
    for (int i = 0; i < 120; ++i) {
        Step();
        ASSERT_EQ(guide->shown(), FirstRunGuide::Step::None);
    }
}

}  // namespace
}  // namespace sk::test
