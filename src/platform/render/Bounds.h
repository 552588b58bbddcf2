/*
 * Measures, grows, tests and transforms axis-aligned boxes. Corners are derived from centre and
 * half size on demand, and both Encapsulate overloads rebuild the box through SetMinMax.
 */
#pragma once
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

namespace sk {

// An axis-aligned box: centre and half size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    // Expects mn <= mx on each axis; a swapped pair gives a negative extent, and Contains then
    // fails for every point. From (0, 0, 0) and (4, 2, 6) come centre (2, 1, 3) and extents (2, 1,
    // 3).
    void SetMinMax(Vector3 mn, Vector3 mx) {
        center = (mn + mx) * 0.5f;
        extents = (mx - mn) * 0.5f;
    }
    void Encapsulate(Vector3 p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
    void Encapsulate(const Bounds& b) {
        SetMinMax(Vector3::Min(min(), b.min()), Vector3::Max(max(), b.max()));
    }
    bool Contains(Vector3 p) const {
        Vector3 a = min(), b = max();
        return p.x >= a.x && p.y >= a.y && p.z >= a.z && p.x <= b.x && p.y <= b.y && p.z <= b.z;
    }
    bool Intersects(const Bounds& o) const {
        Vector3 a = min(), b = max(), c = o.min(), d = o.max();
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
    // The box around this box carried by an affine matrix.
    Bounds Transformed(const Matrix4x4& m) const {
        Bounds out;
        out.center = m.MultiplyPoint3x4(center);
        // Absolute values keep extents positive under rotation: a quarter turn about z makes (2,
        // 1, 3) into (1, 2, 3).
        for (int row = 0; row < 3; ++row)
            out.extents[row] = std::abs(m(row, 0)) * extents.x + std::abs(m(row, 1)) * extents.y +
                               std::abs(m(row, 2)) * extents.z;
        return out;
    }
};

}  // namespace sk
