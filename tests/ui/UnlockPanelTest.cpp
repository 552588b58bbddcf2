// The unlock panel's fill, unlock and advertisement offer, and the ways on from it.
#include "ui/UnlockPanel.h"

#include "data/UnlockManager.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/PanelsFixture.h"
#include "ui/SettlementPanel.h"

namespace sk::test {
namespace {

class UnlockPanelTest : public PanelsFixture {
protected:
    // Shows the panel directly, without playing the level to a win, and runs no frame afterwards,
    // so a test can still read the starting state of the fill. The pointer comes back even when
    // the panel chose not to appear.
    UnlockPanel* ShowAt(int level) {
        if (!Play(level)) return nullptr;
        UnlockPanel* panel = hud->unlockPanel.get();
        panel->ShowPanel();
        return panel;
    }
    // Looks at the object's own flag only; a hidden parent does not count. Where that matters the
    // tests ask for activeInHierarchy.
    static bool Shown(Component* c) { return c->gameObject()->activeSelf(); }
};

TEST_F(UnlockPanelTest, AFullBarUnlocksAndShowsTheModelAfterTheBurst) {
    // Entry 101 (no advertisements) unlocks when level 3 is won: progress [2/3, 1].
    UnlockPanel* panel = ShowAt(3);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->unlockTypeNameText->text, "New BUG!");
    EXPECT_EQ(panel->progressText->text, "66%");  // the whole part, not rounded
    EXPECT_NEAR(panel->readyUnlockImage->fillAmount, 2.0f / 3, 1e-5f);
    StepSeconds(0.75f);
    // The fill starts at about 0.667, so a value between 0.7 and 1 shows that it is moving and has
    // not jumped to the end.
    EXPECT_GT(panel->readyUnlockImage->fillAmount, 0.7f);
    EXPECT_LT(panel->readyUnlockImage->fillAmount, 1.0f);
    EXPECT_TRUE(StepUntil([&] { return panel->starBurst->activeSelf(); }, 1.0f));
    EXPECT_FLOAT_EQ(panel->readyUnlockImage->fillAmount, 1);
    // The unlock is already saved when the burst appears, before the model shows.
    EXPECT_EQ(PlayerPrefs::GetString("unlock_101", ""), "true");
    EXPECT_TRUE(UnlockManager::unlockDataDict[101]);
    EXPECT_FALSE(Shown(panel->doubtImage.get()));
    EXPECT_FALSE(Shown(panel->progressText.get()));
    EXPECT_FALSE(panel->modleImage->activeSelf());
    // Together with the next step this brackets the delay: the model is still hidden 0.25 s after
    // the burst and visible by 0.35 s.
    StepSeconds(0.25f);
    EXPECT_FALSE(panel->modleImage->activeSelf());
    StepSeconds(0.1f);
    EXPECT_TRUE(panel->modleImage->activeSelf());
    EXPECT_TRUE(GameManager::instance->modleCamera->activeSelf());
    // One creature shows: the model in its frame, the silhouette gone; the entry is named.
    EXPECT_FALSE(panel->readyUnlockBgImage->gameObject()->activeInHierarchy());
    EXPECT_TRUE(panel->modelFrame->activeSelf());
    EXPECT_EQ(panel->unlockNameText->text, UnlockManager::GetUnlockDataDisplayName(101));
    EXPECT_FALSE(panel->unlockNameText->text.empty());
    // An entry that asks for no advertisements leaves a single way on, the continue button.
    EXPECT_TRUE(Shown(panel->comtinueButton.get()));
    EXPECT_FALSE(Shown(panel->adButton.get()));
    EXPECT_FALSE(Shown(panel->adCountText.get()));
}

TEST_F(UnlockPanelTest, AnEntryAskingForAdvertisementsOffersOne) {
    // Entry 102 asks for three advertisements and unlocks when level 6 is won: [2/3, 1].
    UnlockPanel* panel = ShowAt(6);
    ASSERT_NE(panel, nullptr);
    InstallAds();
    // Long enough for the fill to end and the offer to replace it.
    StepSeconds(1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("unlock_102", ""), "true");
    EXPECT_TRUE(Shown(panel->adCountText.get()));
    EXPECT_EQ(panel->adCountText->text, "0/3");
    // The claim text has its own place while the advertisement count is shown beside the offer.
    Vector2 claim = panel->claimText->GetComponent<RectTransform>()->anchoredPosition();
    EXPECT_FLOAT_EQ(claim.x, 150);
    EXPECT_FLOAT_EQ(claim.y, -60);
    EXPECT_TRUE(Shown(panel->adButton.get()));
    EXPECT_TRUE(Shown(panel->noThankButton.get()));
    EXPECT_FALSE(Shown(panel->comtinueButton.get()));

    panel->adButton->Press();
    ASSERT_TRUE(WatchAd());
    // One view is recorded twice, for the entry (102) and for the panel at this level (6), and the
    // game then moves on from level 6 to 7.
    EXPECT_EQ(PlayerPrefs::GetInt("Ad_id_102", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("unlock_panel_ad6", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 0), 7);
}

TEST_F(UnlockPanelTest, APartFillUnlocksNothing) {
    // Levels 4, 5 and 6 each add a third to entry 102, so winning level 4 ends at 33%, the whole
    // part of 33.3.
    UnlockPanel* panel = ShowAt(4);  // entry 102: [0, 1/3]
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->progressText->text, "0%");
    StepSeconds(1.5f);
    EXPECT_EQ(panel->progressText->text, "33%");
    EXPECT_FALSE(panel->starBurst->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetString("unlock_102", ""), "");
    // The way on must appear even when nothing was unlocked, or the player would be held on the
    // panel.
    EXPECT_TRUE(Shown(panel->comtinueButton.get()));
}

TEST_F(UnlockPanelTest, LeavingBeforeTheFillEndsKeepsTheUnlock) {
    UnlockPanel* panel = ShowAt(3);
    ASSERT_NE(panel, nullptr);
    // A single frame leaves the bar far from full, so the unlock cannot depend on the animation
    // reaching its end.
    Step();
    panel->comtinueButton->Press();
    EXPECT_EQ(PlayerPrefs::GetString("unlock_101", ""), "true");
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 0), 4);
}

TEST_F(UnlockPanelTest, ThePlainPayoutLeadsThroughTheUnlockPanel) {
    ASSERT_NE(Play(3), nullptr);
    // Opens the victory side directly; collecting its plain payout of 10 coins should then bring
    // up the unlock panel.
    hud->ShowSettlementPanel(true);
    Step();
    Transform* collect = GameObject::Find("Canvas")->transform()->Find("SettlementPanel/Victory/CollectButton");
    collect->gameObject()->GetComponent<Button>()->Press();
    EXPECT_EQ(G::dc.GetMoney(), 10);
    EXPECT_TRUE(hud->unlockPanel->panel->activeSelf());
    EXPECT_FALSE(hud->settlementPanel->victoryPanel->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 0), 3);  // not yet on: the panel leads on
}

TEST_F(UnlockPanelTest, NothingLeftToUnlockGoesStraightOn) {
    // No entry is in progress at level 7, so showing the panel advances the level to 8 at once and
    // keeps itself hidden.
    UnlockPanel* panel = ShowAt(7);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->panel->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 0), 8);
}

}  // namespace
}  // namespace sk::test

namespace sk::test {
namespace {

// A reward level whose advertisement never comes can be declined: the ordinary level of that
// number is played instead.
TEST_F(UnlockPanelTest, AnUnplayedRewardLevelCanBeDeclined) {
    // The fixture's config must contain this exact spelling of the empty list: otherwise find
    // returns npos and replace throws std::out_of_range.
    std::string config = PanelConfig();
    config.replace(config.find(R"("insertLevels":[])"), std::string(R"("insertLevels":[])").size(),
                   R"("insertLevels":[{"id": 101, "levelId": 1, "level": 5}])");
    ASSERT_NE(Play(5, config), nullptr);
    Transform* decline = GameObject::Find("Canvas")->transform()->Find("RewardPanel/Panel/Box/DeclineButton");
    ASSERT_NE(decline, nullptr);
    ASSERT_TRUE(decline->gameObject()->activeInHierarchy());
    // While the reward offer is open the level cannot be started from behind it.
    EXPECT_FALSE(hud->startButton->gameObject()->activeSelf());
    decline->gameObject()->GetComponent<Button>()->Press();
    Step();
    ASSERT_NE(GameManager::instance.get(), nullptr);
    // The flag records that the reward level of 5 is dealt with, while the player's level stays at
    // 5.
    EXPECT_EQ(PlayerPrefs::GetInt("reward_level5", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 0), 5);
    // Read through the current GameManager and not through the fixture's hud, which was obtained
    // before the decline.
    EXPECT_TRUE(GameManager::instance->playUI->startButton->gameObject()->activeSelf());
}

}  // namespace
}  // namespace sk::test
