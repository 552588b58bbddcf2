/*
 * Checks that a weapon option is accepted only when it names a known weapon record, and that a
 * refused name leaves the player's override empty.
 */
#include "app/WeaponOption.h"

#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "player/Player.h"

namespace sk {
namespace {

TEST(WeaponOption, NamesARecordOrIsRefused) {
    AppOptions o;
    o.assetsDir = std::string(SKITTER_SOURCE_DIR) + "/assets";
    EXPECT_EQ(WeaponNames(o).size(), 16u);
    o.weapon = "Bazooka";
    EXPECT_FALSE(ApplyWeaponOption(o));
    EXPECT_EQ(Player::weaponOverride, "");
    o.weapon = "KunaiEpic";
    EXPECT_TRUE(ApplyWeaponOption(o));
    EXPECT_EQ(Player::weaponOverride, "KunaiEpic");
    // The override is static and would carry over into later tests.
    Player::weaponOverride.clear();
}

}  // namespace
}  // namespace sk
