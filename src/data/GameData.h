#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/AdsConfig.h"
#include "data/ArmsData.h"
#include "data/IdMap.h"
#include "data/InsertLevel.h"
#include "data/LevelData.h"
#include "data/LevelProcessData.h"
#include "data/SceneData.h"
#include "data/UnlockData.h"
#include "data/UserControl.h"
#include "data/WormManualData.h"

namespace sk {

// The designer's tables, read from "game_data". The maps and the sorted unlock list point into
// the arrays, so a change to a record through one view is seen through all; for that reason a
// GameData is never copied.
struct GameData {
    std::vector<LevelData> levels;
    AdsConfig adsConfig;
    UserControl userControl;
    IdMap<LevelData> levelDict;
    std::vector<InsertLevel> insertLevels;
    IdMap<InsertLevel> insertLevelsDict;
    int maxRetryAdSeqId = 0;
    std::vector<ArmsData> armsDatas;
    IdMap<ArmsData> armsDatasDict;
    std::vector<UnlockData> unlockDatas;
    IdMap<UnlockData> unlockDatasDict;
    std::vector<WormManualData> wormManualDatas;
    IdMap<WormManualData> wormManualDatasDict;
    std::vector<SceneData> sceneDatas;
    IdMap<SceneData> sceneDatasDict;
    std::vector<LevelProcessData> levelProcesseDatas;
    IdMap<LevelProcessData> levelProcesseDatasDict;
    std::vector<UnlockData*> unlockDataList;  // sorted by order, then id
    // Entries the file itself lists under "unlockDataList"; sorted in with unlockDatas.
    std::vector<UnlockData> givenUnlockDataList;

    GameData() = default;
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    // Builds the maps, the sorted unlock list and the level of each level-track entry.
    void Init();

    // The first segment (file order) covering `level`, or null.
    LevelProcessData* GetLevelProgress(int level);
    // By position, not id; outside the table a default record.
    LevelData GetLevelData(int curLevel) const;
    static LevelData FakeLevelData(int curLevel);
    bool IsRewardLevel(int level) const;
    // Room, region and weapon of the first reward level offered at `level`, else the defaults.
    LevelData GetRewardLevel(int level) const;

    // The first array member that the text leaves out, or empty when all are there.
    static std::string MissingMember(std::string_view text);
};

}  // namespace sk
