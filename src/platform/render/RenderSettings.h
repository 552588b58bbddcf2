#pragma once
#include "platform/math/Color.h"

namespace sk {

// Switches for what costs most on slow (software) GL.
struct RenderSettings {
    // Soft shadows from the main directional light (a light with shadows set to Soft).
    static inline bool shadows = true;
    static inline int shadowMapSize = 1024;
    // The shadowed region: a box this many metres wide in front of the camera that draws it.
    static inline float shadowDistance = 14.0f;
    static inline bool outlines = true;
    // The share of the screen's pixels the 3D view is drawn at, then stretched onto the screen;
    // the interface is drawn over it at the screen's own size (0.25 to 1).
    static inline float viewScale = 1.0f;
    // One look for every outline (a player setting): this colour, and widths times the scale.
    static inline bool outlineColorOverride = false;
    static inline Color outlineOverrideColor{1, 1, 1, 1};
    static inline float outlineWidthScale = 1.0f;
};

}  // namespace sk
