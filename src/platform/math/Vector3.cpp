/*
 * Holds the longer vector operations: unit length, angles, projections and bounded or spherical
 * blends. Slerp and RotateTowards both lead to SlerpUnclamped, which turns a direction with
 * Quaternion::AngleAxis and blends the length separately. Angles are in degrees except maxRadians,
 * and inputs too short to have a direction take a fallback instead of a division.
 */
#include "platform/math/Vector3.h"

#include <algorithm>

#include "platform/math/Quaternion.h"

namespace sk {

Vector3 Vector3::normalized() const {
    float m = magnitude();
    return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Vector3();
}

Vector3 Vector3::MoveTowards(Vector3 a, Vector3 b, float maxDelta) {
    Vector3 d = b - a;
    float m = d.magnitude();
    if (m <= maxDelta || m == 0.0f) return b;
    return a + d / m * maxDelta;
}

float Vector3::Angle(Vector3 a, Vector3 b) {
    double den = std::sqrt(double(a.sqrMagnitude()) * double(b.sqrMagnitude()));
    if (den < 1e-15) return 0.0f;
    double d = std::clamp(double(Dot(a, b)) / den, -1.0, 1.0);
    return float(std::acos(d) * 57.29577951308232);
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    float a = Angle(from, to);
    float s = Mathf::Sign(Dot(axis, Cross(from, to)));
    return a * s;
}

Vector3 Vector3::Project(Vector3 v, Vector3 n) {
    float sq = Dot(n, n);
    if (sq < Mathf::Epsilon) return zero;
    // Dividing by the squared length of n means n need not be a unit vector.
    return n * (Dot(v, n) / sq);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 n) {
    float sq = Dot(n, n);
    if (sq < Mathf::Epsilon) return v;
    return v - n * (Dot(v, n) / sq);
}

// n must be of unit length here, since nothing divides by its length.
Vector3 Vector3::Reflect(Vector3 dir, Vector3 n) { return dir - n * (2.0f * Dot(n, dir)); }

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    float m = v.magnitude();
    return m > maxLength && m > 0.0f ? v / m * maxLength : v;
}

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    float la = a.magnitude(), lb = b.magnitude();
    if (la < 1e-5f || lb < 1e-5f) return LerpUnclamped(a, b, t);
    Vector3 da = a / la, db = b / lb;
    // Length blends linearly while the direction turns: lengths 2 and 4 at t 0.5 give 3.
    float length = la + (lb - la) * t;
    float angle = Angle(da, db);
    Vector3 axis = Cross(da, db);
    // A vanishing cross product means parallel or opposite, with no axis to read from it.
    if (axis.sqrMagnitude() < 1e-12f) {
        if (Dot(da, db) > 0) return da * length;
        // Opposite: turn about any axis perpendicular to a.
        axis = Cross(da, Vector3::up);
        if (axis.sqrMagnitude() < 1e-6f) axis = Cross(da, Vector3::right);
    }
    return (Quaternion::AngleAxis(angle * t, axis) * da) * length;
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitude) {
    float lc = current.magnitude(), lt = target.magnitude();
    if (lc < 1e-5f || lt < 1e-5f) return MoveTowards(current, target, maxMagnitude);
    float angle = Angle(current, target) * Mathf::Deg2Rad;
    // The share of the whole angle allowed: 0.5 of 2 radians gives t 0.25, and a target already in
    // line gives 1.
    float t = angle > 0.0f ? std::min(1.0f, maxRadians / angle) : 1.0f;
    Vector3 dir = SlerpUnclamped(current / lc, target / lt, t).normalized();
    float len = Mathf::MoveTowards(lc, lt, maxMagnitude);
    return dir * len;
}

}  // namespace sk
