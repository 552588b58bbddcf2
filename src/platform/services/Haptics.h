#pragma once
#include <cstddef>
#include <vector>

namespace sk {

// Vibration pulses. Honours the preference "Haptics" (1 on, 0 off, default 1) at each call.
// The desktop has no motor: the latest pulses are recorded (and logged in debug builds).
class Haptics {
public:
    static inline float strength = 1;  // the player's share of every pulse; 0 feels nothing
    static void Pulse(float intensity);
    static void Vibrate();  // the default vibration: a full-strength pulse
    static constexpr size_t KEPT_PULSES = 256;
    // The latest KEPT_PULSES pulse intensities, oldest first.
    static const std::vector<float>& Recorded();
    static void ClearRecorded();
};

}  // namespace sk
