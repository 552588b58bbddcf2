/*
 * Stateless float and int helpers, built in layers: the blends rest on Clamp01, and the angle
 * functions on Repeat, which folds a value into one period. Angles in those functions are in
 * degrees, while the trigonometric wrappers take and return radians.
 */
#pragma once
#include <cmath>
#include <limits>

namespace sk {

// Scalar helpers. Trigonometry runs in double and is cast back to float.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest normal float, not the gap between 1 and the next float, so adding it to 1
    // changes nothing.
    static constexpr float Epsilon = 1.17549435e-38f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static float Abs(float v) { return std::fabs(v); }
    static int Abs(int v) { return v < 0 ? -v : v; }
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    // a + b held at the ends of the int range instead of wrapping round.
    static int SaturatingAdd(int a, int b) {
        // Summed in a wider type because int overflow is undefined and could not be tested for
        // afterwards.
        long long sum = static_cast<long long>(a) + b;
        if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
        if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
        return static_cast<int>(sum);
    }
    // Zero counts as positive, so the result is never 0.
    static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
    static float Sqrt(float v) { return static_cast<float>(std::sqrt(static_cast<double>(v))); }
    static float Sin(float r) { return static_cast<float>(std::sin(static_cast<double>(r))); }
    static float Cos(float r) { return static_cast<float>(std::cos(static_cast<double>(r))); }
    static float Tan(float r) { return static_cast<float>(std::tan(static_cast<double>(r))); }
    static float Asin(float v) { return static_cast<float>(std::asin(static_cast<double>(v))); }
    static float Acos(float v) { return static_cast<float>(std::acos(static_cast<double>(v))); }
    static float Atan(float v) { return static_cast<float>(std::atan(static_cast<double>(v))); }
    static float Atan2(float y, float x) {
        return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
    }
    static float Pow(float b, float e) { return static_cast<float>(std::pow(double(b), double(e))); }
    static float Exp(float v) { return static_cast<float>(std::exp(static_cast<double>(v))); }
    static float Log(float v) { return static_cast<float>(std::log(static_cast<double>(v))); }
    static float Floor(float v) { return std::floor(v); }
    static float Ceil(float v) { return std::ceil(v); }
    static float Round(float v) { return std::nearbyint(v); }  // half to even
    // Floors before the cast, which alone would truncate towards zero: -0.5 gives -1, not 0.
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
    static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }

    // NaN fails both comparisons and comes back unchanged.
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static float InverseLerp(float a, float b, float v) {
        // Equal ends would divide by zero, so they give 0. Reversed ends work: a = 20, b = 10, v =
        // 15 gives 0.5.
        return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
    }
    static float MoveTowards(float cur, float target, float maxDelta) {
        // Returning target itself prevents overshoot and lands on it exactly. A negative maxDelta
        // skips this and moves away from target.
        if (Abs(target - cur) <= maxDelta) return target;
        return cur + Sign(target - cur) * maxDelta;
    }
    static float Repeat(float t, float length) {
        // Floor makes negative input wrap upwards: t = -1, length = 3 gives -1 + 3 = 2. The clamp
        // catches rounding that would step just outside the range.
        return Clamp(t - Floor(t / length) * length, 0.0f, length);
    }
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        // A triangle wave with period 2 * length: t = 4, length = 3 stays 4 after the wrap, then
        // gives 3 - 1 = 2.
        return length - Abs(t - length);
    }
    static float DeltaAngle(float current, float target) {
        float d = Repeat(target - current, 360.0f);
        // Takes the shorter way round, leaving -180 (excluded) to 180: from 10 to 350 is 340, so
        // -20.
        if (d > 180.0f) d -= 360.0f;
        return d;
    }
    // The result is not wrapped: halfway from 350 to 10 is 360.
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    static float MoveTowardsAngle(float cur, float target, float maxDelta) {
        float d = DeltaAngle(cur, target);
        if (-maxDelta < d && d < maxDelta) return target;
        // Aims at cur + d rather than target, so the step crosses the 0/360 seam the short way:
        // 350 towards 10 by 5 gives 355.
        return MoveTowards(cur, cur + d, maxDelta);
    }
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        // Flattens the curve at both ends: t = 0.25 becomes 0.15625.
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    static bool Approximately(float a, float b) {
        // The tolerance grows with the larger magnitude; the Epsilon term keeps it above zero,
        // without which 0 and 0 would fail the strict comparison.
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }
};

}  // namespace sk
