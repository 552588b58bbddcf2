#pragma once
#include <cstdint>

namespace sk {

// Only Walk (ready) and Loading (a shot is under way) are ever assigned.
enum class PlayerState : int32_t { Idle = 0, Walk = 1, Atk = 2, Loading = 3 };

}  // namespace sk
