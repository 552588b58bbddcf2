#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace sk {

class SpiderPath;

// The layout of one level: its waves of creature paths, played in order, and its camera
// viewpoints, handed out in order.
class Region : public Behaviour {
public:
    void Awake() override;

    // The first path, or nothing for an empty region. Changes no index.
    SpiderPath* GetFirstSpiderPath();
    // Advances to the next path; nothing once past the last (and ever after).
    SpiderPath* GetNextSpiderPath();
    // The current path, the index lowered to the last one when beyond it.
    SpiderPath* GetSpiderPath();
    // The next viewpoint; the first call gives the first.
    GameObject* GetCameraPos();

    std::vector<Ref<GameObject>> cameraPos;
    std::vector<Ref<SpiderPath>> spiderPaths;
    int indexSpider = -1;
    int indexView = -1;
};

}  // namespace sk
