#pragma once
#include <cstddef>
#include <functional>
#include <vector>

namespace sk {

// Vibration pulses. Honours the preference "Haptics" (1 on, 0 off, default 1) at each call.
// The latest pulses are recorded (and logged in debug builds); a build with a motor (the
// browser's vibration) also hands each pulse to it.
class Haptics {
public:
    static inline float strength = 1;  // the player's share of every pulse; 0 feels nothing
    static void Pulse(float intensity);
    static void Vibrate();  // the default vibration: a full-strength pulse
    static void SetMotor(std::function<void(float intensity)> motor);  // empty: none
    static constexpr size_t KEPT_PULSES = 256;
    // The latest KEPT_PULSES pulse intensities, oldest first.
    static const std::vector<float>& Recorded();
    static void ClearRecorded();
};

}  // namespace sk
