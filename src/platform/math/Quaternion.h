#pragma once
#include <cmath>

#include "platform/math/Vector3.h"

namespace sk {

// Unit rotation (x, y, z, w). a * b applies b first. Euler order: z, then x, then y.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static const Quaternion identity;

    static Quaternion Euler(float pitch, float yaw, float roll);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static Quaternion Normalize(Quaternion q);  // in double, so a unit rotation stays put
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quaternion a, Quaternion b);

    // Each component in [0, 360).
    Vector3 eulerAngles() const;
    Quaternion normalized() const { return Normalize(*this); }
    void ToAngleAxis(float& degrees, Vector3& axis) const;

    Quaternion operator*(Quaternion b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
                w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    Vector3 operator*(Vector3 v) const {
        // v' = v + 2w (u x v) + 2 u x (u x v)
        Vector3 u(x, y, z);
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    bool operator==(Quaternion o) const { return Dot(*this, o) > 0.999999f; }
    bool operator!=(Quaternion o) const { return !(*this == o); }
};

inline constexpr Quaternion Quaternion::identity{0, 0, 0, 1};

// Inline: rotations are set and blended everywhere, and a call costs more than the sums.
inline Quaternion Quaternion::Normalize(Quaternion q) {
    double m = std::sqrt(double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z + double(q.w) * q.w);
    if (m < 1e-12) return identity;
    return {float(q.x / m), float(q.y / m), float(q.z / m), float(q.w / m)};
}

// Quaternion::Euler for angles that change an axis at a time (animation keys, where most axes
// hold still): each axis keeps its sine and cosine until its angle changes. Exactly Euler's result.
class EulerCache {
public:
    Quaternion Rotation(Vector3 degrees);

private:
    float angle_[3] = {NAN, NAN, NAN};
    double sin_[3] = {}, cos_[3] = {};
};

}  // namespace sk
