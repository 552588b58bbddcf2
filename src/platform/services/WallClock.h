#pragma once
#include <cstdint>

namespace sk {

// The real date and time, for records such as login marks. Never for game logic (use Time).
class WallClock {
public:
    static int64_t UnixMicroseconds();
};

}  // namespace sk
