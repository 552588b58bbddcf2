#pragma once
#include <cstdint>

namespace sk {

// How a creature picks its next path point.
enum class PathNodeMoveType : int32_t {
    Random = 0,  // any point of the path
    Loop = 1,    // in order, back to the first after the last
    Clamp = 2,   // in order; past the last the creature attacks (or falls off its wall)
};

}  // namespace sk
