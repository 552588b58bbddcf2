/*
 * Builds and applies 4x4 transforms, handing projections, inverse, transpose and products to GLM
 * through a copy each way. TRS and the affine multiplies work on the elements directly.
 */
#include "platform/math/Matrix4x4.h"

#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>

namespace sk {
namespace {

glm::mat4 ToGlm(const Matrix4x4& a) {
    glm::mat4 g;
    // A plain copy works because both types store 16 floats column by column; changing either
    // layout would silently transpose or scramble the result.
    std::memcpy(&g[0][0], &a.m[0][0], sizeof(float) * 16);
    return g;
}

Matrix4x4 FromGlm(const glm::mat4& g) {
    Matrix4x4 a;
    std::memcpy(&a.m[0][0], &g[0][0], sizeof(float) * 16);
    return a;
}

}  // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s) {
    // Each column is a rotated axis times its scale, so a point is scaled, then rotated, then
    // moved: scale 2, no rotation and t = (5, 0, 0) take (1, 0, 0) to (7, 0, 0).
    Vector3 x = r * Vector3::right * s.x, y = r * Vector3::up * s.y, z = r * Vector3::forward * s.z;
    Matrix4x4 o;
    o.m[0][0] = x.x; o.m[0][1] = x.y; o.m[0][2] = x.z; o.m[0][3] = 0;
    o.m[1][0] = y.x; o.m[1][1] = y.y; o.m[1][2] = y.z; o.m[1][3] = 0;
    o.m[2][0] = z.x; o.m[2][1] = z.y; o.m[2][2] = z.z; o.m[2][3] = 0;
    o.m[3][0] = t.x; o.m[3][1] = t.y; o.m[3][2] = t.z; o.m[3][3] = 1;
    return o;
}

// Left-handed view space (+z forward) to clip space with depth in [-1, 1].
Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    return FromGlm(glm::perspectiveLH_NO(glm::radians(fovDegrees), aspect, zNear, zFar));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    return FromGlm(glm::orthoLH_NO(left, right, bottom, top, zNear, zFar));
}

// The matrix must be invertible; a TRS with a zero scale on one axis is not.
Matrix4x4 Matrix4x4::inverse() const { return FromGlm(glm::inverse(ToGlm(*this))); }
Matrix4x4 Matrix4x4::transpose() const { return FromGlm(glm::transpose(ToGlm(*this))); }
// The right operand acts first on a vector: (a * b) * v is a * (b * v).
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const { return FromGlm(ToGlm(*this) * ToGlm(o)); }

Vector4 Matrix4x4::operator*(Vector4 v) const {
    glm::vec4 r = ToGlm(*this) * glm::vec4(v.x, v.y, v.z, v.w);
    return {r.x, r.y, r.z, r.w};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector4 r = *this * Vector4(p, 1.0f);
    // A w of 0 has no finite point, so the divide is skipped by using 1.
    float w = r.w != 0.0f ? r.w : 1.0f;
    return {r.x / w, r.y / w, r.z / w};
}

// Ignores the bottom row, so it matches MultiplyPoint only when that row is 0, 0, 0, 1, as TRS
// makes it.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    // Leaves out column 3, which holds the translation; rotation and scale still apply, so length
    // can change.
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

}  // namespace sk
