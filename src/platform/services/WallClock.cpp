/*
 * Reads the system clock, so values can jump when that clock is adjusted.
 */
#include "platform/services/WallClock.h"

#include <chrono>

namespace sk {

int64_t WallClock::UnixMicroseconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace sk
