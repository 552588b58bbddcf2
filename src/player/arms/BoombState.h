#pragma once
#include <cstdint>

namespace sk {

// What the bomb hand holds: a bomb to throw, or the remote to press.
enum class BoombState : int32_t { Ready = 0, Detonate = 1 };

}  // namespace sk
