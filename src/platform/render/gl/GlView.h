#pragma once
#include "platform/math/Matrix4x4.h"
#include "platform/render/Bounds.h"

namespace sk {
class Camera;
}

namespace sk::gl {

// One camera's view for a frame: matrices, its axes and its frustum.
struct GlView {
    Camera* camera = nullptr;
    Matrix4x4 viewProj;
    Vector3 position, forward, right, up;
    int width = 0, height = 0;
    int cullingMask = -1;

    void Set(Camera& cam, int targetWidth, int targetHeight);
    bool Sees(const Bounds& b) const;
    bool Draws(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1); }

private:
    float planes_[6][4] = {};
};

// Column-major 3 x 3 normal matrix (inverse transpose) of a model matrix.
void NormalMatrix(const Matrix4x4& model, float out[9]);

}  // namespace sk::gl
