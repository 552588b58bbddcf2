// The weapon shop over the play template: price steps, the random purchase, the selection and
// the watched-advertisement counter.
#include "ui/ShopPanel.h"

#include "data/Accessibility.h"
#include "data/G.h"
#include "data/UnlockManager.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/AccessibilityLook.h"
#include "ui/ItemShop.h"
#include "ui/PanelsFixture.h"
#include "ui/box/BoxMask.h"
#include "ui/box/Page.h"
#include "ui/box/UIBox.h"

namespace sk::test {
namespace {

// Each test writes the preferences it depends on, opens the shop over level 2 and reads results
// from the panel, the preferences and the coin balance. The helpers keep the raw pointers short;
// the panel itself stays owned by the hud.
class ShopPanelTest : public PanelsFixture {
protected:
    // Preferences that shape the slots, such as "unlock_4" or "shop_spend", are written before
    // this call. Null means the level did not start, so callers assert on the result first.
    ShopPanel* OpenShop(int coins) {
        if (!Play(2)) return nullptr;
        // Adding the difference leaves exactly the requested balance whatever was held: with 10
        // coins and a request for 500 it adds 490. The difference is negative when more is held
        // than asked for.
        GameManager::instance->AddMoney(coins - G::dc.GetMoney());
        hud->ShowShopPanel();
        Step();
        return hud->shopPanel.get();
    }
    // The cast is unchecked, so the name has to belong to a weapon slot. Box 0 is the first tab,
    // box 1 the second.
    ItemShop* Slot(ShopPanel& shop, const std::string& name, int box = 0) {
        return static_cast<ItemShop*>(shop.boxMask->Boxs[box]->GetItem(name));
    }
    // Without a toast in the canvas this gives an empty text, so a comparison fails with a
    // readable message instead of a null access.
    std::string ToastText() {
        Transform* t = GameObject::Find("Canvas")->transform()->Find("Toast/Text");
        return t ? t->gameObject()->GetComponent<Text>()->text : "";
    }
};

// Shop pages are copied from a template as the records arrive, after the scene started: their
// labels show larger text once (the template's size times the scale, not compounded), and turning
// the setting off while the scene runs brings them back to the designed size.
TEST_F(ShopPanelTest, LargerTextReachesPagesMadeLaterOnce) {
    PlayerPrefs::SetInt(Accessibility::LARGE_TEXT, 1);
    ShopPanel* shop = OpenShop(0);
    ASSERT_NE(shop, nullptr);
    UIBox* box = shop->boxMask->Boxs[0].get();
    ASSERT_FALSE(box->pages.empty());
    std::vector<Text*> designed = box->zeroPage->GetComponentsInChildren<Text>(true);
    std::vector<Text*> made = box->pages.back()->gameObject()->GetComponentsInChildren<Text>(true);
    ASSERT_FALSE(made.empty());
    // Equal counts let the lambda below pair the texts by index, each page label with its
    // counterpart in the template.
    ASSERT_EQ(made.size(), designed.size());
    // The designed fontSize must stay untouched and only the displayed size may scale. Comparing
    // against the template's size catches a scale applied twice.
    auto expectShownAt = [&](float scale) {
        for (size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(made[i]->fontSize, designed[i]->fontSize);
            EXPECT_FLOAT_EQ(made[i]->displayedFontSize(), static_cast<float>(designed[i]->fontSize) * scale);
        }
    };
    expectShownAt(Accessibility::LARGE_TEXT_SCALE);

    PlayerPrefs::SetInt(Accessibility::LARGE_TEXT, 0);
    GameObject::Find("Canvas")->GetComponent<AccessibilityLook>()->Refresh();
    expectShownAt(1);
}

TEST_F(ShopPanelTest, PriceStepsRepeatTheirLastValueAndAnExactBalanceBuys) {
    // Seven earlier purchases put the price on its last step. The count goes to 8 below and the
    // price must still be 500.
    PlayerPrefs::SetInt("shop_spend", 7);
    ShopPanel* shop = OpenShop(500);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->cost, 500);
    EXPECT_EQ(shop->unlockSpendText->text, "500");
    EXPECT_EQ(shop->gain, 100);
    ASSERT_EQ(shop->lockItems.size(), 7u);  // ordinary weapons 2 to 8

    // The balance equals the price, 500 against 500, so the comparison has to accept equality and
    // leave 0 coins.
    shop->UnlockNormalArms();
    Step();
    EXPECT_EQ(G::dc.GetMoney(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("shop_spend", 0), 8);
    EXPECT_EQ(shop->cost, 500);
    EXPECT_EQ(shop->lockItems.size(), 6u);
    // The purchase is random, so the test learns which weapon it got from the selection, which the
    // purchase also changes.
    std::string bought = PlayerPrefs::GetString("arms_use", "");
    ASSERT_NE(bought, "W1");
    ItemShop* slot = Slot(*shop, bought);
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->isUnlock);
    EXPECT_EQ(slot->bg->sprite, slot->selectedBgSprite);
    EXPECT_EQ(PlayerPrefs::GetString(Concat("unlock_", slot->unlockData->id), ""), "true");
}

TEST_F(ShopPanelTest, TooFewCoinsOrNothingLeftShowATextAndChangeNothing) {
    // 99 coins fall short of even the first price, so the refusal must leave all seven weapons
    // locked.
    ShopPanel* shop = OpenShop(99);
    ASSERT_NE(shop, nullptr);
    shop->UnlockNormalArms();
    Step();
    EXPECT_EQ(ToastText(), "Not enough money :(");
    EXPECT_EQ(shop->lockItems.size(), 7u);

    // Enough for every price step, so the last refusal below can only come from the empty list and
    // not from the balance.
    GameManager::instance->AddMoney(100000);
    // No frame runs between the calls: each purchase has to take its weapon off the list before it
    // returns, or a later call could draw it again.
    for (int i = 0; i < 7; ++i) shop->UnlockNormalArms();
    EXPECT_TRUE(shop->lockItems.empty());
    // Taken after the seventh purchase, so the eighth call is checked for charging nothing.
    int coins = G::dc.GetMoney();
    shop->UnlockNormalArms();
    StepSeconds(0.3f);
    EXPECT_EQ(ToastText(), "Not more gun");
    EXPECT_EQ(G::dc.GetMoney(), coins);
    // Seven purchases were counted; the refusals before and after them were not.
    EXPECT_EQ(PlayerPrefs::GetInt("shop_spend", 0), 7);
}

TEST_F(ShopPanelTest, ATapSelectsOnlyAnUnlockedSlot) {
    PlayerPrefs::SetString("unlock_4", "true");
    ShopPanel* shop = OpenShop(0);
    ASSERT_NE(shop, nullptr);
    ItemShop* first = Slot(*shop, "W1");
    ItemShop* unlocked = Slot(*shop, "W4");
    ItemShop* locked = Slot(*shop, "W5");
    EXPECT_EQ(first->bg->sprite, first->selectedBgSprite);  // the default weapon is marked
    locked->unlockButton->Press();
    // The fallback "W1" lets this pass whether the key was never written or still names the
    // default weapon.
    EXPECT_EQ(PlayerPrefs::GetString("arms_use", "W1"), "W1");
    EXPECT_EQ(first->bg->sprite, first->selectedBgSprite);
    EXPECT_NE(locked->bg->sprite, locked->selectedBgSprite);

    unlocked->unlockButton->Press();
    EXPECT_EQ(PlayerPrefs::GetString("arms_use", ""), "W4");
    EXPECT_EQ(unlocked->bg->sprite, unlocked->selectedBgSprite);
    // The earlier choice must drop back to the plain unlocked background, or two slots would look
    // selected.
    EXPECT_EQ(first->bg->sprite, first->unlockBgSprite);
}

TEST_F(ShopPanelTest, TheAdvertisementCounterCountsUpAndGoes) {
    PlayerPrefs::SetString("unlock_3", "true");
    // One advertisement is already on record, so the label starts at "1/3" and two more reach the
    // full count.
    PlayerPrefs::SetInt("Ad_id_3", 1);
    ShopPanel* shop = OpenShop(0);
    ASSERT_NE(shop, nullptr);
    InstallAds();
    ItemShop* slot = Slot(*shop, "W3");
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(slot->adButton);
    Text* count = slot->adButton->GetComponentInChildren<Text>(true);
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE(slot->adButton->gameObject()->activeSelf());
    EXPECT_EQ(count->text, "1/3");
    for (const char* expected : {"2/3", "3/3"}) {
        StepSeconds(0.3f);  // the next advertisement loads
        slot->adButton->Press();
        ASSERT_TRUE(WatchAd());
        EXPECT_EQ(count->text, expected);
    }
    EXPECT_EQ(PlayerPrefs::GetInt("Ad_id_3", 0), 3);
    // With 3 of 3 watched there is nothing left to ask for, so the button goes.
    EXPECT_FALSE(slot->adButton->gameObject()->activeSelf());
}

TEST_F(ShopPanelTest, TheCoinOfferPaysItsRisingPayout) {
    ShopPanel* shop = OpenShop(0);
    ASSERT_NE(shop, nullptr);
    InstallAds();
    shop->adFreeUnlockButton->Press();
    ASSERT_TRUE(WatchAd());
    // The payout is the step shown before the press, 100; only afterwards does the counter rise to
    // 1 and the label move on to 150.
    EXPECT_EQ(G::dc.GetMoney(), 100);
    EXPECT_EQ(PlayerPrefs::GetInt("shop_gain", 0), 1);
    EXPECT_EQ(shop->adGetMoneyText->text, "150");
}

TEST_F(ShopPanelTest, OpeningOnASeniorWeaponShowsTheSecondTab) {
    ASSERT_NE(Play(2), nullptr);
    // The level is already running here, so the unlock is written both to the preferences and to
    // the dictionary in memory.
    PlayerPrefs::SetString("unlock_10", "true");
    UnlockManager::unlockDataDict[10] = true;
    hud->ShowShopAimArms(G::dc.gd->unlockDatasDict.Find(10));
    Step();
    ShopPanel* shop = hud->shopPanel.get();
    EXPECT_TRUE(shop->boxMask->Boxs[1]->gameObject()->activeSelf());
    EXPECT_FALSE(shop->boxMask->Boxs[0]->gameObject()->activeSelf());
    Debug::Capture log;
    // No slot carries this id, so the transfer must end in a log line, with the record living only
    // on the stack.
    UnlockData unknown{.id = 99, .typeName = "armsDatas", .typeId = 99};
    shop->TransferItem(&unknown);
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines().back(), "没有找到目标！");
}

// Reopened, the shop shows the page of the weapon in hand; weapons not yet owned read as for
// sale (silhouette and price) or as waiting for a level ("Level N"), never as empty slots.
TEST_F(ShopPanelTest, ReopeningShowsTheChosenWeaponsPage) {
    ShopPanel* shop = OpenShop(0);
    ASSERT_NE(shop, nullptr);
    UIBox* box = shop->boxMask->Boxs[0].get();
    Item* later = nullptr;
    // Keeps the last weapon found beyond the first page, so the reopened shop really has to move.
    for (ItemShop* item : box->GetComponentsInChildren<ItemShop>(true))
        if (item->armsData && box->PageOf(item) >= 1) later = item;
    if (!later) GTEST_SKIP() << "the weapons fit one page";
    later->Unlock();
    PlayerPrefs::SetString(G::ARMS_USE, static_cast<ItemShop*>(later)->armsData->name);
    shop->HidePanel();
    Step();
    hud->ShowShopPanel();
    // Leaves the box time to come to rest on its page before the offset is read.
    StepSeconds(0.5f);
    const float page = static_cast<float>(box->PageOf(later));
    // Pages lie one view width plus the gap apart. With a view of 600 and a gap of 20, for
    // example, page 1 rests at an offset of -620.
    const float pitch = box->rectTransform->parentRect()->rect().width + UIBox::PAGE_GAP;
    EXPECT_NEAR(box->rectTransform->offsetMin().x, -page * pitch, 1.0f);
}

TEST_F(ShopPanelTest, WeaponsNotOwnedSayHowTheyAreHad) {
    ShopPanel* shop = OpenShop(0);
    ASSERT_NE(shop, nullptr);
    int forSale = 0;
    for (ItemShop* item : shop->boxMask->GetComponentsInChildren<ItemShop>(true)) {
        // Slots without a record and weapons already owned have neither a price nor a level to
        // show.
        if (!item->unlockData || item->isUnlock) continue;
        Text* label = item->GetComponentInChildren<Text>(true);
        if (item->forSale()) {
            ++forSale;
            EXPECT_TRUE(item->priceTag->activeSelf());
            EXPECT_NE(item->goodsImage->sprite, nullptr) << "a silhouette";
            // The purchase is random, so all slots for sale carry the same current price.
            EXPECT_EQ(item->priceTag->GetComponentInChildren<Text>(true)->text, std::to_string(shop->cost));
        } else {
            EXPECT_FALSE(item->priceTag->activeSelf());
            EXPECT_EQ(label->text, "Level " + std::to_string(item->unlockData->level));
            EXPECT_TRUE(label->gameObject()->activeInHierarchy());
        }
    }
    // Without this the test would pass even if no slot had reached the price checks.
    EXPECT_GT(forSale, 0);
}

}  // namespace
}  // namespace sk::test
