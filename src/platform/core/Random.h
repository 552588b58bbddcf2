#pragma once
#include <cstdint>

#include "platform/math/Vector3.h"

namespace sk {

// The one seeded random source of the game. Draw order matters for replays.
class Random {
public:
    static void InitState(uint32_t seed);
    static float Range(float min, float max);  // both ends included
    static int Range(int min, int max);        // [min, max); min when equal
    static float value();                      // [0, 1]
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Vector2 insideUnitCircle();
    static uint32_t NextUInt();
};

}  // namespace sk
