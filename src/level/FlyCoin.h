#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace sk {

// One coin of the coin flight.
class FlyCoin : public Component {
public:
    Vector3 startPos = Vector3(0, 0, 0);  // world start, set when the coin is created
    float range = 100;                     // half-width of the start scatter (interface units)
};

}  // namespace sk
