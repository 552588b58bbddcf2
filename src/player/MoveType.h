#pragma once
#include <cstdint>

namespace sk {

// Control scheme.
enum class MoveType : int32_t {
    Rocker = 0,  // crosshair; drags move it on phones
    Rrag = 1,    // shots go to the touched point; drags measured from the previous event
    Click = 2,   // shots go to the touched point
};

}  // namespace sk
