#pragma once
#include <vector>

namespace sk {

// One segment of the level progress bar.
struct LevelProcessData {
    int id = 0;
    int startLevel = 0;
    int endLevel = 0;          // inclusive
    std::vector<int> sceneId;  // this segment's room, the next room
};

}  // namespace sk
