#pragma once
#include <algorithm>

#include "platform/math/Matrix4x4.h"

namespace sk {

struct ScreenInsets {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// The size of the screen in pixels: the window's drawable size, or headless the command line's
// --width/--height (default 720 x 1280, the reference portrait layout).
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    // For the app and the window backend; a size that is not positive is ignored.
    static void SetSize(int width, int height) {
        if (width <= 0 || height <= 0) return;
        width_ = width;
        height_ = height;
    }

    // Pixels the platform keeps for itself at each edge (a notch, rounded corners), and the band
    // an advertising banner holds above the bottom inset. Negative insets count as 0.
    using Insets = ScreenInsets;
    static void SetSafeInsets(Insets insets) { insets_ = insets; }
    static Insets safeInsets() { return insets_; }
    static void SetBannerHeight(float pixels) { banner_ = std::max(0.0f, pixels); }
    static float bannerHeight() { return banner_; }
    // The part of a width x height screen the interface lays out in (origin bottom-left).
    static Rect SafeArea(int width, int height) {
        float left = std::max(0.0f, insets_.left), right = std::max(0.0f, insets_.right);
        float top = std::max(0.0f, insets_.top), bottom = std::max(0.0f, insets_.bottom) + banner_;
        float w = std::max(1.0f, width - left - right), h = std::max(1.0f, height - top - bottom);
        return Rect(left, bottom, w, h);
    }
    static Rect safeArea() { return SafeArea(width_, height_); }

private:
    static inline int width_ = 720;
    static inline int height_ = 1280;
    static inline Insets insets_{};
    static inline float banner_ = 0;
};

}  // namespace sk
