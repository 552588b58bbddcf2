#pragma once

namespace sk {

// One ordinary level of the configuration.
struct LevelData {
    int id = 0;
    int levelId = 0;  // region template "Level/Level_" + levelId
    int map = 1;      // 1-based room under the controller's gameScene
    int Arms = 1;     // weapon id of the level
    int spiderCount = 1;
    float AtkTime = 15;
    int showAd = 0;
};

}  // namespace sk
