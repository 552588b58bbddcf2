/*
 * Takes a camera's matrices, axes and frustum once in Set, so that culling and level-of-detail
 * questions can then be answered from plain numbers. Sees and ScreenHeightOf depend on what Set
 * stored. NormalMatrix stands apart and uses only its arguments.
 */
#include "platform/render/gl/GlView.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"

namespace sk::gl {

void GlView::Set(Camera& cam, int targetWidth, int targetHeight) {
    camera = &cam;
    width = targetWidth;
    height = targetHeight;
    cullingMask = cam.cullingMask;
    viewProj = cam.projectionMatrix() * cam.worldToCameraMatrix();
    Transform* t = cam.transform();
    position = t->position();
    forward = t->forward();
    right = t->right();
    up = t->up();
    orthographic_ = cam.orthographic;
    float half = orthographic_ ? cam.orthographicSize : std::tan(cam.fieldOfView * 0.5f * Mathf::Deg2Rad);
    heightScale_ = half > 0 ? 1.0f / half : 1.0f;
    // Frustum planes from the rows of the clip matrix (depth in [-1, 1]).
    const Matrix4x4& m = viewProj;
    for (int p = 0; p < 6; ++p) {
        int axis = p / 2;
        float sign = (p % 2 == 0) ? 1.0f : -1.0f;
        float len2 = 0;
        // Clip space keeps -w <= axis <= w, so row 3 plus or minus an axis row gives a plane whose
        // inside is positive. p = 0 and 1 bound x, 2 and 3 y, 4 and 5 depth.
        for (int c = 0; c < 4; ++c) planes_[p][c] = m(3, c) + sign * m(axis, c);
        for (int c = 0; c < 3; ++c) len2 += planes_[p][c] * planes_[p][c];
        float inv = len2 > 0 ? 1.0f / std::sqrt(len2) : 1.0f;
        for (float& v : planes_[p]) v *= inv;
    }
}

bool GlView::Sees(const Bounds& b) const {
    for (const auto& pl : planes_) {
        float d = pl[0] * b.center.x + pl[1] * b.center.y + pl[2] * b.center.z + pl[3];
        // r is how far the box reaches along the plane's normal. A box is rejected only when
        // wholly behind one plane, so one near a frustum corner can pass while out of view.
        float r = std::abs(pl[0]) * b.extents.x + std::abs(pl[1]) * b.extents.y + std::abs(pl[2]) * b.extents.z;
        if (d + r < 0) return false;
    }
    return true;
}

float GlView::ScreenHeightOf(const Bounds& b) const {
    float radius = b.extents.magnitude();
    if (orthographic_) return radius * heightScale_;
    float distance = Vector3::Distance(b.center, position);
    // With a 60 degree field of view heightScale_ is about 1.73, so a radius of 1 at distance 10
    // gives 0.17. From inside the sphere the answer is 1.
    return distance > radius ? radius * heightScale_ / distance : 1.0f;
}

void NormalMatrix(const Matrix4x4& model, float out[9]) {
    // Inverse transpose of the upper 3 x 3 by cofactors (no need for the full 4 x 4 inverse).
    float a = model(0, 0), b = model(0, 1), c = model(0, 2);
    float d = model(1, 0), e = model(1, 1), f = model(1, 2);
    float g = model(2, 0), h = model(2, 1), i = model(2, 2);
    float co[3][3] = {{e * i - f * h, f * g - d * i, d * h - e * g},
                      {c * h - b * i, a * i - c * g, b * g - a * h},
                      {b * f - c * e, c * d - a * f, a * e - b * d}};
    float det = a * co[0][0] + b * co[0][1] + c * co[0][2];
    // A model flattened to nearly zero volume has no inverse and gets an all-zero matrix. A scale
    // of (2, 1, 1) has determinant 2 and yields the diagonal 0.5, 1, 1.
    float inv = std::abs(det) > 1e-20f ? 1.0f / det : 0.0f;
    // (M^-1)^T = cofactor matrix / det; column-major: out[col * 3 + row].
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) out[col * 3 + row] = co[row][col] * inv;
}

}  // namespace sk::gl
