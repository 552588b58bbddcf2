// What a kill right after a player's action finds stored: the payout with the step to the next
// level, the purchase with its price step; and the HUD's line while saves fail.
#include "data/G.h"
#include "data/Messages.h"
#include "level/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/FaultVfs.h"
#include "support/StoreFile.h"
#include "ui/PanelsFixture.h"
#include "ui/PlayUI.h"
#include "ui/ShopPanel.h"

namespace sk::test {
namespace {

class SavePointsTest : public PanelsFixture {
protected:
    void SetUp() override {
        PanelsFixture::SetUp();
        FaultVfs::Install();
    }
    void TearDown() override {
        FaultVfs::Disarm();
        PanelsFixture::TearDown();
    }
    std::string Stored(const std::string& key) { return StoredValue(PlayerPrefs::databasePath(), key); }
    GameObject* NoticeLine() {
        Transform* t = hud ? hud->transform()->Find("SaveNotice/Line") : nullptr;
        return t ? t->gameObject() : nullptr;
    }
};

// Before, the step to the next level waited in memory for the next autosave.
TEST_F(SavePointsTest, APayoutIsStoredWithTheStepToTheNextLevel) {
    GameManager* gm = Play(3);
    ASSERT_NE(gm, nullptr);
    gm->GameEnd(true);
    StepSeconds(1.2f);
    Transform* collect = GameObject::Find("Canvas")->transform()->Find("SettlementPanel/Victory/CollectButton");
    ASSERT_NE(collect, nullptr);
    collect->gameObject()->GetComponent<Button>()->Press();
    EXPECT_EQ(Stored("data_center"), R"({"keys":["Money"],"values":[10]})");
    EXPECT_EQ(Stored("Level"), "4");
    EXPECT_FALSE(PlayerPrefs::dirty());
}

// Before, shop_spend was raised after the coins were saved: a kill made the next weapon cheap again.
TEST_F(SavePointsTest, APurchaseIsStoredWithItsPriceStepAndItsUnlock) {
    GameManager* gm = Play(2);
    ASSERT_NE(gm, nullptr);
    gm->AddMoney(150);
    hud->ShowShopPanel();
    Step();
    ShopPanel* shop = hud->shopPanel.get();
    ASSERT_NE(shop, nullptr);
    auto unlocked = [] {
        return StoreSql(PlayerPrefs::databasePath(), "SELECT count(*) FROM prefs WHERE key LIKE 'unlock_%' AND value = 'true'");
    };
    std::string before = unlocked();
    shop->UnlockNormalArms();
    EXPECT_EQ(Stored("data_center"), R"({"keys":["Money"],"values":[50]})");
    EXPECT_EQ(Stored("shop_spend"), "1");
    EXPECT_EQ(Stored("arms_use"), PlayerPrefs::GetString("arms_use"));
    EXPECT_EQ(std::stoi(unlocked()), std::stoi(before) + 1);
    shop->AdAddMoney();
    EXPECT_EQ(Stored("data_center"), R"({"keys":["Money"],"values":[150]})");
    EXPECT_EQ(Stored("shop_gain"), "1");
}

TEST_F(SavePointsTest, TheHudSaysSoWhileSavesFailAndNotAfterOneLands) {
    GameManager* gm = Play(2);
    ASSERT_NE(gm, nullptr);
    Step();
    ASSERT_NE(NoticeLine(), nullptr);
    EXPECT_FALSE(NoticeLine()->activeSelf());
    FaultVfs::Arm({.point = FaultVfs::Point::Write, .nth = 1, .error = SQLITE_FULL, .sticky = true});
    gm->AddMoney(5);
    Step();
    EXPECT_TRUE(NoticeLine()->activeSelf());
    EXPECT_EQ(NoticeLine()->GetComponent<Text>()->text, Messages::SAVE_FAILING);
    EXPECT_EQ(G::dc.GetMoney(), 5) << "kept in memory";
    FaultVfs::Disarm();
    gm->AddMoney(1);
    Step();
    EXPECT_FALSE(NoticeLine()->activeSelf());
    EXPECT_EQ(Stored("data_center"), R"({"keys":["Money"],"values":[6]})");
}

}  // namespace
}  // namespace sk::test
