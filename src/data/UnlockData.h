#pragma once
#include <string>

namespace sk {

// One unlock entry: the record `typeId` of the table `typeName`.
struct UnlockData {
    int id = 0;
    std::string typeName;  // "armsDatas", "wormManualDatas" or "sceneDatas"
    int typeId = 0;
    int order = 0;      // 0: unlocked from the start; 1+: level track; negative: shop only
    int needLevel = 0;  // levels after the previous level-track entry
    int ad = 0;         // rewarded advertisements needed to claim it
    int level = 0;      // level track: the level reached when it unlocks (derived)
};

}  // namespace sk
