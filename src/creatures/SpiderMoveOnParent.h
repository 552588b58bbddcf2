#pragma once
#include "creatures/Worm.h"

namespace sk {

// A decorative spider walking the region's wall track in a loop, without pauses.
class SpiderMoveOnParent : public Worm {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace sk
