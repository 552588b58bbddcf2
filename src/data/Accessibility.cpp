#include "data/Accessibility.h"

#include <algorithm>

#include "platform/io/PlayerPrefs.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/Haptics.h"

namespace sk {

int Accessibility::HapticStrength() { return std::clamp(PlayerPrefs::GetInt(HAPTIC_STRENGTH, 2), 0, 2); }

float Accessibility::MotionScale() { return PlayerPrefs::GetInt(REDUCED_MOTION, 0) == 1 ? 0.0f : 1.0f; }

bool Accessibility::LargeText() { return PlayerPrefs::GetInt(LARGE_TEXT, 0) == 1; }

bool Accessibility::ColorBlind() { return PlayerPrefs::GetInt(COLOR_BLIND, 0) == 1; }

float Accessibility::SfxVolume() { return std::clamp(PlayerPrefs::GetFloat(SFX_VOLUME, 1.0f), 0.0f, 1.0f); }

float Accessibility::MusicVolume() { return std::clamp(PlayerPrefs::GetFloat(MUSIC_VOLUME, 0.6f), 0.0f, 1.0f); }

void Accessibility::Apply() {
    const float strengths[] = {0.0f, LOW_HAPTICS, 1.0f};
    Haptics::strength = strengths[HapticStrength()];
    // Colour-blind outlines: white, which no colour vision confuses with the room, and twice as
    // wide, so the hiding place stands out by its edge as well.
    RenderSettings::outlineColorOverride = ColorBlind();
    RenderSettings::outlineWidthScale = ColorBlind() ? 2.0f : 1.0f;
}

}  // namespace sk
