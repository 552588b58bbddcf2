/*
 * Looks the requested weapon name up among the records of the game data and, on an exact match,
 * stores it in Player::weaponOverride.
 */
#include "app/WeaponOption.h"

#include <cstdio>

#include "app/AppOptions.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "platform/core/Text.h"
#include "platform/io/Resources.h"
#include "player/Player.h"

namespace sk {

std::vector<std::string> WeaponNames(const AppOptions& options) {
    // Must precede the read below, and the root stays set for later loads.
    Resources::SetRoot(options.assetsDir.empty() ? "assets" : options.assetsDir);
    std::vector<std::string> names;
    // When the data cannot be read the list is empty, and ApplyWeaponOption then refuses whatever
    // name it is given.
    if (auto gd = DataManager::GetInstance().ReadObject<GameData>("game_data"))
        for (const ArmsData& arms : gd->armsDatas) names.push_back(arms.name);
    return names;
}

bool ApplyWeaponOption(const AppOptions& options) {
    std::vector<std::string> names = WeaponNames(options);
    for (const std::string& name : names)
        if (name == options.weapon) {
            Player::weaponOverride = name;
            return true;
        }
    std::fprintf(stderr, "skitter: no weapon is named \"%s\"; the weapons are: %s\n", options.weapon.c_str(),
                 Join(names, ", ").c_str());
    return false;
}

}  // namespace sk
