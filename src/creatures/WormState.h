#pragma once
#include <cstdint>

namespace sk {

enum class WormState : int32_t {
    Idle = 0,     // standing still: a pause at a point, or waiting to be woken
    Walk = 1,     // walking the path at walkSpeed
    Run = 2,      // running the path at runSpeed (startled)
    Death = 3,    // dead, final
    Attack = 4,   // running at the player
    Fire = 5,     // burning: moving at fireSpeed until the scheduled death
    Vertigo = 6,  // display creature: turns in place, never walks
};

}  // namespace sk
