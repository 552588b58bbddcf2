#pragma once

namespace sk {

// The player's comfort settings, each under a preference key of its own ("Audio" and "Haptics"
// keep their meaning beside them).
class Accessibility {
public:
    static constexpr const char* HAPTIC_STRENGTH = "haptic_strength";  // int: 0 off, 1 low, 2 full (default)
    static constexpr const char* REDUCED_MOTION = "reduced_motion";    // int 1: no camera shake, sway or bob
    static constexpr const char* LARGE_TEXT = "large_text";            // int 1: larger interface text
    static constexpr const char* COLOR_BLIND = "color_blind";          // int 1: markers told apart by shape too
    static constexpr const char* SFX_VOLUME = "sfx_volume";            // float 0..1, default 1
    static constexpr const char* MUSIC_VOLUME = "music_volume";        // float 0..1, default 0.6

    static constexpr float LOW_HAPTICS = 0.4f;  // share of each pulse at "low"
    static constexpr float LARGE_TEXT_SCALE = 1.2f;

    static int HapticStrength();
    static float MotionScale();  // 0 with reduced motion, else 1
    static bool LargeText();
    static bool ColorBlind();
    static float SfxVolume();
    static float MusicVolume();

    // Hands the settings the engine applies itself (haptic strength, outline look) to it.
    static void Apply();
};

}  // namespace sk
