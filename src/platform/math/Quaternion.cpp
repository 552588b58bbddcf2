#include "platform/math/Quaternion.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Debug.h"

namespace sk {
namespace {

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;
// Below this cosine of the pitch (about 0.03 degrees from straight up or down) a float
// rotation cannot tell yaw from roll any more.
constexpr double kGimbalCosPitch = 5e-4;

glm::dquat ToGlm(Quaternion q) { return glm::dquat(q.w, q.x, q.y, q.z); }
Quaternion FromGlm(glm::dquat q) { return {float(q.x), float(q.y), float(q.z), float(q.w)}; }

float Wrap360(double degrees) {
    double d = std::fmod(degrees, 360.0) + 0.0;  // + 0.0 turns -0 into 0
    if (d < 0) d += 360.0;
    float f = static_cast<float>(d);
    return f >= 360.0f ? 0.0f : f;
}

// Rotation whose columns are the rotated x, y and z axes.
Quaternion FromAxes(Vector3 x, Vector3 y, Vector3 z) {
    double m00 = x.x, m11 = y.y, m22 = z.z;
    double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    if (trace > 0) {
        double s = std::sqrt(trace + 1.0) * 2.0;
        qw = 0.25 * s;
        qx = (y.z - z.y) / s;
        qy = (z.x - x.z) / s;
        qz = (x.y - y.x) / s;
    } else if (m00 > m11 && m00 > m22) {
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        qw = (y.z - z.y) / s;
        qx = 0.25 * s;
        qy = (y.x + x.y) / s;
        qz = (z.x + x.z) / s;
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        qw = (z.x - x.z) / s;
        qx = (y.x + x.y) / s;
        qy = 0.25 * s;
        qz = (z.y + y.z) / s;
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        qw = (x.y - y.x) / s;
        qx = (z.x + x.z) / s;
        qy = (z.y + y.z) / s;
        qz = 0.25 * s;
    }
    return Quaternion::Normalize({float(qx), float(qy), float(qz), float(qw)});
}

// The rotation from the sines and cosines of the half angles about x, y and z.
Quaternion FromHalfAngles(double sx, double cx, double sy, double cy, double sz, double cz) {
    return {float(sx * cy * cz + sy * sz * cx), float(sy * cx * cz - sx * sz * cy),
            float(sz * cx * cy - sx * sy * cz), float(cx * cy * cz + sy * sz * sx)};
}

double HalfRadians(float degrees) { return degrees * kDeg2Rad * 0.5; }

}  // namespace

Quaternion Quaternion::Euler(float pitch, float yaw, float roll) {
    double hx = HalfRadians(pitch), hy = HalfRadians(yaw), hz = HalfRadians(roll);
    return FromHalfAngles(std::sin(hx), std::cos(hx), std::sin(hy), std::cos(hy), std::sin(hz), std::cos(hz));
}

Quaternion EulerCache::Rotation(Vector3 degrees) {
    const float angles[3] = {degrees.x, degrees.y, degrees.z};
    for (int i = 0; i < 3; ++i) {
        if (angles[i] == angle_[i]) continue;
        angle_[i] = angles[i];
        double h = HalfRadians(angles[i]);
        sin_[i] = std::sin(h);
        cos_[i] = std::cos(h);
    }
    return FromHalfAngles(sin_[0], cos_[0], sin_[1], cos_[1], sin_[2], cos_[2]);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    // Most axes are unit already (Vector3::up), and dividing by 1 changes nothing.
    Vector3 n = axis.sqrMagnitude() == 1.0f ? axis : axis.normalized();
    if (n.sqrMagnitude() == 0.0f) return identity;
    double h = degrees * kDeg2Rad * 0.5;
    float s = float(std::sin(h));
    return {n.x * s, n.y * s, n.z * s, float(std::cos(h))};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 z = forward.normalized();
    if (z.sqrMagnitude() == 0.0f) {
        Debug::Log("Look rotation viewing vector is zero");
        return identity;
    }
    Vector3 x = Vector3::Cross(up, z).normalized();
    if (x.sqrMagnitude() == 0.0f) return FromToRotation(Vector3::forward, z);
    Vector3 y = Vector3::Cross(z, x);
    return FromAxes(x, y, z);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity;
    double d = Vector3::Dot(a, b);
    if (d >= 1.0 - 1e-7) return identity;
    if (d <= -1.0 + 1e-7) {
        // Opposite: half a turn about any axis perpendicular to a.
        Vector3 axis = Vector3::Cross(Vector3::right, a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    return Normalize({c.x, c.y, c.z, float(1.0 + d)});
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    // Shortest arc; GLM falls back to a linear blend when the two are almost equal.
    return Normalize(FromGlm(glm::slerp(ToGlm(a), ToGlm(b), double(t))));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    double dot = double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z + double(a.w) * b.w;
    double d = std::min(std::fabs(dot), 1.0);
    if (d > 1.0 - 1e-6) return 0.0f;
    return float(2.0 * std::acos(d) * kRad2Deg);
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Vector3 Quaternion::eulerAngles() const {
    // The rotated axes, from the quaternion in double: the read-back must not lose the
    // precision that an arcsine of a float height would (a pitch of 90 reads 90, not 89.98).
    Quaternion n = Normalize(*this);
    double x = n.x, y = n.y, z = n.z, w = n.w;
    double fx = 2 * (x * z + w * y), fy = 2 * (y * z - w * x), fz = 1 - 2 * (x * x + y * y);
    double rx = 1 - 2 * (y * y + z * z), ry = 2 * (x * y + w * z), rz = 2 * (x * z - w * y);
    double uy = 1 - 2 * (x * x + z * z);
    double cosPitch = std::hypot(fx, fz);
    double pitch = std::atan2(-fy, cosPitch) * kRad2Deg;
    double yaw, roll;
    if (cosPitch < kGimbalCosPitch) {
        // Looking straight up or down: the roll folds into the yaw and reads 0.
        roll = 0.0;
        yaw = std::atan2(-rz, rx) * kRad2Deg;
    } else {
        yaw = std::atan2(fx, fz) * kRad2Deg;
        roll = std::atan2(ry, uy) * kRad2Deg;
    }
    return {Wrap360(pitch), Wrap360(yaw), Wrap360(roll)};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    Quaternion q = Normalize(*this);
    double w = std::clamp(double(q.w), -1.0, 1.0);
    degrees = float(2.0 * std::acos(w) * kRad2Deg);
    double s = std::sqrt(1.0 - w * w);
    axis = s < 1e-6 ? Vector3::right : Vector3(float(q.x / s), float(q.y / s), float(q.z / s));
}

}  // namespace sk
