#pragma once
#include <string>
#include <vector>

namespace sk {

// One room-scene record.
struct SceneData {
    int id = 0;
    std::string name;  // model template "ModelPrefab/" + name
    std::string displayName;  // what the player reads; the template name when left out
    std::string iconName;
    std::vector<std::string> silhouetteName;  // background, fill
};

}  // namespace sk
