/*
 * Exercises the item store through its public calls and through the text it leaves in PlayerPrefs.
 * The fixture writes a configuration file before each of its tests, because Load succeeds only
 * when that configuration can be read, whatever the state of the stored items. Amounts changed in
 * one DataCenter reach another only through Save and Load, with the JSON under G::DATA_CENTER
 * between them. The last test leaves PlayerPrefs out and checks the pair of lists behind that JSON
 * directly.
 */
#include "data/DataCenter.h"

#include <gtest/gtest.h>

#include <climits>

#include "data/ConfigText.h"
#include "data/G.h"
#include "data/TransformDictionary.h"
#include "platform/core/Debug.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/io/Resources.h"
#include "support/EngineFixture.h"

namespace sk::test {
namespace {

class DataCenterTest : public TempAssetsFixture {
protected:
    void SetUp() override {
        TempAssetsFixture::SetUp();
        Write("game_data.json", ConfigText());
        Resources::ClearCache();
    }
};

TEST_F(DataCenterTest, FirstRunStartsEmptyAndSavesTheStoredForm) {
    DataCenter dc;
    ASSERT_TRUE(dc.Load());
    EXPECT_EQ(dc.GetMoney(), 0);
    dc.AddMoney(120);
    dc.Save();
    // The two lists run in parallel: the amount at an index belongs to the key at the same index.
    EXPECT_EQ(PlayerPrefs::GetString(G::DATA_CENTER), R"({"keys":["Money"],"values":[120]})");

    DataCenter next;
    ASSERT_TRUE(next.Load());
    EXPECT_EQ(next.GetMoney(), 120);
}

TEST_F(DataCenterTest, LoadWithoutStoredItemsKeepsThoseInMemory) {
    DataCenter dc;
    dc.AddItem("Gem", 3);
    ASSERT_TRUE(dc.Load());
    EXPECT_EQ(dc.GetItemAmount("Gem"), 3);
}

TEST_F(DataCenterTest, UseItemTakesOnlyWhatIsHeld) {
    struct Case { int held; bool used; int after; };
    // The price is 50: 30 is refused and left alone, 80 leaves 30, and exactly 50 is enough.
    for (Case c : {Case{30, false, 30}, Case{80, true, 30}, Case{50, true, 0}}) {
        DataCenter dc;
        dc.AddMoney(c.held);
        EXPECT_EQ(dc.UseItem(G::MONEY, 50), c.used) << c.held;
        EXPECT_EQ(dc.GetMoney(), c.after) << c.held;
    }
    DataCenter dc;
    dc.AddMoney(10);
    dc.AddMoney(-25);  // purchases pass negative amounts
    EXPECT_EQ(dc.GetMoney(), -15);
    EXPECT_FALSE(dc.HasEnoughMoney(0));
}

// An unreadable stored store would otherwise fail every Load for ever.
TEST_F(DataCenterTest, AmountsHoldAtTheEndsOfTheRangeInsteadOfWrappingRound) {
    DataCenter dc;
    ASSERT_TRUE(dc.Load());
    dc.AddMoney(2147483600);
    // The true sum, 2147483850, is 203 beyond INT_MAX.
    dc.AddMoney(250);  // a win
    EXPECT_EQ(dc.GetMoney(), INT_MAX);
    dc.Save();
    DataCenter reread;
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.GetMoney(), INT_MAX) << "saved as the largest amount, not a negative one";
    dc.AddMoney(INT_MIN);
    dc.AddMoney(INT_MIN);
    EXPECT_EQ(dc.GetMoney(), INT_MIN);
    dc.AddMoney(INT_MAX);  // back to -1
    // Taking a negative amount adds it: -1 minus INT_MIN is exactly INT_MAX, so this one fits
    // without being cut.
    EXPECT_TRUE(dc.UseItem(G::MONEY, INT_MIN));
    EXPECT_EQ(dc.GetMoney(), INT_MAX);
}

TEST_F(DataCenterTest, UnreadableStoredItemsAreKeptAsideAndTheStoreStartsEmpty) {
    const std::string stored[] = {
        "{\"keys\": [\"Money\"", R"({"keys":["Money","Money"],"values":[1,2]})", R"({"keys":["Money"],"values":[]})",
        R"({"keys":"Money","values":[5]})", "{\"keys\":" + std::string(100000, '[') + std::string(100000, ']') + "}"};
    for (const std::string& text : stored) {
        PlayerPrefs::SetString(G::DATA_CENTER, text);
        DataCenter dc;
        // An amount already in memory shows the difference from a missing store: here Load clears
        // it, there it is kept.
        dc.AddMoney(7);
        Debug::Capture capture;
        EXPECT_TRUE(dc.Load()) << text;  // the configuration itself is fine
        EXPECT_TRUE(dc.items.empty()) << text.size();
        EXPECT_EQ(PlayerPrefs::GetString("data_center_unreadable"), text);
        EXPECT_FALSE(PlayerPrefs::HasKey(G::DATA_CENTER)) << text;
        EXPECT_TRUE(capture.Contains("data_center: unreadable save store")) << text;

        // The first Load moved the bad text to its own key, so this one finds nothing stored and
        // has nothing to report.
        Debug::Capture again;
        ASSERT_TRUE(dc.Load());
        EXPECT_TRUE(again.errors().empty()) << text;
    }
}

TEST(TransformDictionaryTest, RoundTripsAndRefusesInconsistentLists) {
    TransformDictionary td(std::map<std::string, int>{{"Money", 250}, {"Gem", 2}});
    auto dict = td.ToDictionary();
    ASSERT_TRUE(dict);
    EXPECT_EQ(dict->at("Money"), 250);
    EXPECT_EQ(dict->at("Gem"), 2);

    TransformDictionary repeated;
    repeated.keys = {"Money", "Money"};
    repeated.values = {1, 2};
    EXPECT_FALSE(repeated.ToDictionary());
    TransformDictionary short_;
    short_.keys = {"Money", "Gem"};
    short_.values = {1};
    EXPECT_FALSE(short_.ToDictionary());
}

}  // namespace
}  // namespace sk::test
