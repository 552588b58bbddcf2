/*
 * Scales each pulse by the player's strength, keeps it in a bounded list in memory and passes it
 * on to the motor when one is set. A pulse stopped by the preference or by a strength of zero or
 * less leaves no record.
 */
#include "platform/services/Haptics.h"

#include <utility>

#include "platform/core/Debug.h"
#include "platform/core/Text.h"
#include "platform/io/PlayerPrefs.h"

namespace sk {
namespace {

std::vector<float> gRecorded;
std::function<void(float)> gMotor;

}  // namespace

void Haptics::Pulse(float intensity) {
    if (PlayerPrefs::GetInt("Haptics", 1) != 1 || strength <= 0) return;
    intensity *= strength;
    // Makes room before the push, so the list never grows past KEPT_PULSES.
    if (gRecorded.size() == KEPT_PULSES) gRecorded.erase(gRecorded.begin());
    gRecorded.push_back(intensity);
    if (gMotor) gMotor(intensity);
#ifndef NDEBUG
    Debug::Log("Haptics: pulse " + Str(intensity));
#endif
}

void Haptics::Vibrate() { Pulse(1.0f); }

void Haptics::SetMotor(std::function<void(float)> motor) { gMotor = std::move(motor); }

const std::vector<float>& Haptics::Recorded() { return gRecorded; }

void Haptics::ClearRecorded() { gRecorded.clear(); }

}  // namespace sk
