/*
 * Scales vibration requests by the player's strength setting and records them in a list that drops
 * its oldest entry when full.
 */
#include "platform/services/Haptics.h"

#include "platform/core/Debug.h"
#include "platform/core/Text.h"
#include "platform/io/PlayerPrefs.h"

namespace sk {
namespace {

std::vector<float> gRecorded;

}  // namespace

void Haptics::Pulse(float intensity) {
    // A muted pulse leaves no record either.
    if (PlayerPrefs::GetInt("Haptics", 1) != 1 || strength <= 0) return;
    // Intensity 0.8 at strength 0.5 is recorded as 0.4.
    intensity *= strength;
    if (gRecorded.size() == KEPT_PULSES) gRecorded.erase(gRecorded.begin());
    gRecorded.push_back(intensity);
#ifndef NDEBUG
    Debug::Log("Haptics: pulse " + Str(intensity));
#endif
}

void Haptics::Vibrate() { Pulse(1.0f); }

// Refers to the live list: later pulses and ClearRecorded change it, so copy it to compare.
const std::vector<float>& Haptics::Recorded() { return gRecorded; }

void Haptics::ClearRecorded() { gRecorded.clear(); }

}  // namespace sk
