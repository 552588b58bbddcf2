#pragma once
#include <cstdint>

namespace sk {

// The level's configured weapon id minus one; ids above 4 have no name.
enum class ArmsType : int32_t { Darts = 0, Bomb = 1, Flamethrower = 2, Pistol = 3 };

}  // namespace sk
