#pragma once
#include <string>
#include <vector>

namespace sk {

// One weapon. The player's weapon array holds weapon `id` at index id - 1.
struct ArmsData {
    int id = 0;
    std::string name;      // stored as "arms_use"; model template "ModelPrefab/" + name
    std::string displayName;  // what the player reads; the template name when left out
    std::string iconName;
    std::vector<std::string> silhouetteName;  // background, fill
    int isSenior = 0;      // 1: listed in the shop's second box
};

}  // namespace sk
