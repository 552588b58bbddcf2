/*
 * Value types for transforms, rays and 2D rectangles. A matrix starts as identity and is combined
 * by multiplication, with points and directions going through separate methods because only points
 * are translated. Ray and Rect are plain data with small queries computed from their fields.
 */
#pragma once
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace sk {

// Column-major 4x4 matrix: m[column][row], multiplying column vectors.
struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static const Matrix4x4 identity;
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    Vector3 MultiplyPoint(Vector3 p) const;       // with perspective divide
    Vector3 MultiplyPoint3x4(Vector3 p) const;    // affine
    Vector3 MultiplyVector(Vector3 v) const;      // no translation
    // Takes row first, the reverse of the storage order: (0, 3) reads m[3][0], the x translation.
    float operator()(int row, int col) const { return m[col][row]; }
    float& operator()(int row, int col) { return m[col][row]; }
    // Sixteen contiguous floats, column after column, valid only while the matrix lives.
    const float* data() const { return &m[0][0]; }
};

inline constexpr Matrix4x4 Matrix4x4::identity{};

struct Ray {
    Vector3 origin;
    Vector3 direction;  // normalised
    Ray() = default;
    // Normalising here makes GetPoint's distance a true length; code that sets the field directly
    // must keep it unit itself.
    Ray(Vector3 o, Vector3 d) : origin(o), direction(d.normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 size() const { return {width, height}; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    // Low edges are inside and high edges outside, so a point on the border of two adjoining
    // rectangles belongs to one. A zero or negative size contains nothing.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& o) const {
        // Strict comparisons: rectangles that only share an edge, such as x from 0 to 10 and from
        // 10 to 20, do not overlap.
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
};

}  // namespace sk
