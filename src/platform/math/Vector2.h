/*
 * A pair of floats with the usual vector sums, passed by value: most operations hand back a new
 * vector, while Normalize and the compound operators change the object in place. Lengths go
 * through sqrMagnitude, and normalized, MoveTowards, Angle and ClampMagnitude guard their
 * divisions against a zero length. Vector3.h includes this header and completes the conversion
 * from Vector3.
 */
#pragma once
#include <algorithm>
#include "platform/math/Mathf.h"

namespace sk {

struct Vector3;

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Defined in Vector3.h, where Vector3 is complete. Not explicit, so a Vector3 passes wherever
    // a Vector2 is wanted.
    Vector2(const Vector3& v);  // drops z

    static const Vector2 zero, one, up, down, left, right;

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
    Vector2 normalized() const {
        float m = magnitude();
        // Vectors of length 1e-5 or less become zero rather than a direction made of rounding
        // noise.
        return m > 1e-5f ? Vector2(x / m, y / m) : Vector2();
    }
    void Normalize() { *this = normalized(); }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 a, Vector2 b, float maxDelta) {
        Vector2 d(b.x - a.x, b.y - a.y);
        float m = d.magnitude();
        // Returning b itself lands exactly on the target, and the zero test keeps d / m from
        // dividing by zero when maxDelta is negative.
        if (m <= maxDelta || m == 0.0f) return b;
        return {a.x + d.x / m * maxDelta, a.y + d.y / m * maxDelta};
    }
    static float Angle(Vector2 a, Vector2 b) {
        double den = std::sqrt(double(a.sqrMagnitude()) * double(b.sqrMagnitude()));
        if (den < 1e-15) return 0.0f;
        // Rounding can push the cosine just past 1, where acos gives NaN.
        double d = std::clamp(double(Dot(a, b)) / den, -1.0, 1.0);
        return static_cast<float>(std::acos(d) * 57.29577951308232);
    }
    static float SignedAngle(Vector2 a, Vector2 b) {
        // The sign of the cross product gives the turn: from (1, 0) to (0, 1) it is 1, so the
        // result is +90.
        float s = Mathf::Sign(a.x * b.y - a.y * b.x);
        return Angle(a, b) * s;
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        float m = v.magnitude();
        return m > maxLength && m > 0 ? Vector2(v.x / m * maxLength, v.y / m * maxLength) : v;
    }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    Vector2& operator/=(float s) { x /= s; y /= s; return *this; }
    // True when the two lie less than about 1e-5 apart.
    bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 9.99999944e-11f; }
    bool operator!=(Vector2 o) const { return !(*this == o); }
    float& operator[](int i) { return i == 0 ? x : y; }
    float operator[](int i) const { return i == 0 ? x : y; }
};
inline Vector2 operator*(float s, Vector2 v) { return v * s; }

inline constexpr Vector2 Vector2::zero{0, 0};
inline constexpr Vector2 Vector2::one{1, 1};
inline constexpr Vector2 Vector2::up{0, 1};
inline constexpr Vector2 Vector2::down{0, -1};
inline constexpr Vector2 Vector2::left{-1, 0};
inline constexpr Vector2 Vector2::right{1, 0};

}  // namespace sk
