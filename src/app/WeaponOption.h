#pragma once
#include <string>
#include <vector>

namespace sk {

struct AppOptions;

// The names of the weapon records in the configuration of the options' asset folder.
std::vector<std::string> WeaponNames(const AppOptions& options);
// --weapon NAME: ordinary levels play with that weapon. False, after a message listing the
// weapon names, when no record has that name.
bool ApplyWeaponOption(const AppOptions& options);

}  // namespace sk
