#pragma once
#include <cstdint>

namespace sk {

// Where the creatures of a path node move.
enum class PathNodeType : int32_t {
    Plane = 0,  // floor: gravity on, no constraints
    Wall = 1,   // wall: gravity off, layer WALL_SPIDER, every axis frozen
    Sky = 2,    // air: gravity off
};

}  // namespace sk
