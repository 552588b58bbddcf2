/*
 * Float RGBA colour arithmetic, done channel by channel with alpha treated like the rest. Only the
 * blend factor is clamped, so sums and products may leave 0 to 1.
 */
#pragma once
#include "platform/math/Mathf.h"

namespace sk {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static const Color white, black, red, green, blue, yellow, cyan, magenta, gray, grey, clear;

    static Color Lerp(Color x, Color y, float t) {
        // A t outside 0 to 1 gives an end colour: t = 1.5 returns y, up to rounding.
        t = Mathf::Clamp01(t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha too: white * 0.5f is half transparent as well as grey.
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    bool operator==(Color o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(Color o) const { return !(*this == o); }
};

// Defined after the struct because a class cannot hold constexpr members of its own type while
// still incomplete; inline lets every including file share one definition.
inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
inline constexpr Color Color::yellow{1, 0.921568632f, 0.0156862754f, 1};
inline constexpr Color Color::cyan{0, 1, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1, 1};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};

}  // namespace sk
