/*
 * Checks the HUD's buttons, labels, payout and tip line on a canvas spawned without a running
 * level. A small configuration is built in memory and published through G::dc, and an inactive
 * GameManager supplies the level number. Tests then call the HUD's methods directly, mostly
 * UpdateUI followed by GameStartUI, and read the widgets back.
 */
#include "ui/PlayUI.h"

#include <gtest/gtest.h>

#include "data/G.h"
#include "data/Messages.h"
#include "data/GameData.h"
#include "level/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/SceneFixture.h"
#include "ui/ProgressPanel.h"
#include "ui/SettlementPanel.h"

namespace sk {
namespace {

class HudScene : public test::SceneFixture {
protected:
    // The configuration and the GameManager are in place before the canvas is spawned, so the
    // HUD's components find them from their first call on.
    void SetUp() override {
        SceneFixture::SetUp();
        auto gd = std::make_shared<GameData>();
        // The upper bound is left out of the draw, so {10, 11} can only pay 10. The payout tests
        // rely on this.
        gd->userControl.money = {10, 11};
        // Makes level 5 a reward level, which the HUD treats specially until reward_level5 is
        // stored.
        InsertLevel reward;
        reward.id = 101;
        reward.level = 5;
        reward.Arms = 1;
        gd->insertLevels.push_back(reward);
        // One progress segment, so that the bar has something to show.
        gd->sceneDatas.push_back(SceneData{.id = 1, .name = "Bedroom", .iconName = "scene_bedroom"});
        gd->levelProcesseDatas.push_back(LevelProcessData{.id = 1, .startLevel = 1, .endLevel = 10, .sceneId = {1, 1}});
        gd->Init();
        G::dc.gd = gd;

        GameObject* holder = GameObject::Create("Controller");
        holder->SetActive(false);  // the HUD only reads the level number
        gm = holder->AddComponent<GameManager>();
        GameManager::instance = gm;
        PlayLevel::current = gm;
        ASSERT_NE(Spawn("Prefabs/Canvas"), nullptr);
        hud = GameObject::Find("Canvas")->GetComponent<PlayUI>();
    }
    bool Shown(Component* c) { return c->gameObject()->activeSelf(); }
    GameManager* gm = nullptr;
    PlayUI* hud = nullptr;
};

TEST_F(HudScene, FirstLevelLeavesShopAndManualAsTheSceneHasThem) {
    struct Case {
        int level;
        bool extraButtons;
    } cases[] = {{1, false}, {2, true}};
    for (const Case& c : cases) {
        PlayerPrefs::SetInt("Level", c.level);
        gm->curLevel = c.level;
        // Both buttons are hidden first, so the check tells apart a HUD that shows them (level 2)
        // from one that leaves them alone (level 1).
        hud->shopButton->gameObject()->SetActive(false);
        hud->manualButton->gameObject()->SetActive(false);
        hud->UpdateUI(c.level);
        hud->GameStartUI();
        EXPECT_TRUE(Shown(hud->startButton.get()));
        EXPECT_EQ(Shown(hud->shopButton.get()), c.extraButtons);
        EXPECT_EQ(Shown(hud->manualButton.get()), c.extraButtons);
        EXPECT_EQ(hud->levelText->text, "Level " + std::to_string(c.level));
        hud->GameStartClick();
        EXPECT_FALSE(Shown(hud->startButton.get()));
        EXPECT_FALSE(Shown(hud->shopButton.get()));
    }
}

TEST_F(HudScene, UnplayedRewardLevelHasNoStartButton) {
    PlayerPrefs::SetInt("Level", 5);
    gm->curLevel = 5;
    hud->UpdateUI(5);
    hud->GameStartUI();
    EXPECT_EQ(hud->levelText->text, "Special Level");
    EXPECT_FALSE(Shown(hud->startButton.get()));
    EXPECT_FALSE(hud->progressPanel->panel->activeSelf());

    // Marks the reward as played. The same level then gets its number, start button and progress
    // bar like an ordinary one.
    PlayerPrefs::SetInt("reward_level5", 1);
    hud->UpdateUI(5);
    hud->GameStartUI();
    EXPECT_EQ(hud->levelText->text, "Level 5");
    EXPECT_TRUE(Shown(hud->startButton.get()));
    EXPECT_TRUE(hud->progressPanel->panel->activeSelf());
}

TEST_F(HudScene, PayoutRangeOfOneValueAlwaysPaysIt) {
    // Repeated because a single right amount could be a lucky draw. The advertisement's offer is
    // three times the base: 3 * 10 = 30.
    for (int i = 0; i < 5; ++i) {
        hud->ShowSettlementPanel(true);
        Step();
        SettlementPanel* panel = hud->settlementPanel.get();
        EXPECT_FLOAT_EQ(panel->money, 10);
        EXPECT_EQ(panel->moneyText->text, "10");
        EXPECT_EQ(panel->adMoneyText->text, "30");
        Destroy(GameObject::Find("Canvas"));
        // Lets the destroyed canvas go before a new one is spawned, so that the next round's
        // Find("Canvas") cannot meet the old one.
        Step();
        hud = Spawn("Prefabs/Canvas")->GetComponent<PlayUI>();
    }
}

TEST_F(HudScene, PlainPayoutAddsTheBaseAmountAndSaves) {
    // Adds the difference to bring the balance to 1000, whatever it was before.
    G::dc.AddMoney(1000 - G::dc.GetMoney());
    // SetUp leaves this link unset; the coin label checked at the end belongs to this HUD.
    gm->playUI = hud;
    hud->ShowSettlementPanel(true);
    Step();
    hud->settlementPanel->AddMoney();
    EXPECT_EQ(G::dc.GetMoney(), 1010);
    // 1000 + 10 from the payout is 1010, and less 900 leaves 110. The saved text and the coin
    // label must both follow.
    gm->AddMoney(-900);
    EXPECT_EQ(G::dc.GetMoney(), 110);
    EXPECT_EQ(PlayerPrefs::GetString("data_center"), R"({"keys":["Money"],"values":[110]})");
    EXPECT_EQ(hud->coinText->text, "110");
}

TEST_F(HudScene, TipWithoutTextKeepsTheLastOne) {
    hud->ShowTip(std::string(Messages::LOOK_TIP));
    hud->HideTip();
    // No text means the line is shown again with what it last said, not blanked.
    hud->ShowTip(std::nullopt);
    EXPECT_TRUE(Shown(hud->tipText.get()));
    EXPECT_EQ(hud->tipText->text, "Drag to look around");
}

}  // namespace
}  // namespace sk
