#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace sk {

// The camera's target point: chases spider during the hunt (not once it is dead), stays put otherwise.
class FollowSpider : public Behaviour {
public:
    void Update() override;

    Ref<GameObject> spider;
    float speed = 1;  // interpolation factor per second
};

}  // namespace sk
