#pragma once
#include "platform/math/Matrix4x4.h"
#include "platform/render/Bounds.h"
#include "platform/render/Mesh.h"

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
    // The share of the view's height that world bounds cover (their sphere), for levels of detail.
    float ScreenHeightOf(const Bounds& b) const;
    // The mesh, or the level of detail of it that suits world bounds `b` in this view.
    const Mesh& MeshFor(const Mesh& mesh, const Bounds& b) const {
        return mesh.lods.empty() ? mesh : mesh.ForScreenHeight(ScreenHeightOf(b));
    }
    bool Draws(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1); }

private:
    float planes_[6][4] = {};
    float heightScale_ = 1;  // perspective: 1 / tan(fov / 2); orthographic: 1 / half height
    bool orthographic_ = false;
};

// Column-major 3 x 3 normal matrix (inverse transpose) of a model matrix.
void NormalMatrix(const Matrix4x4& model, float out[9]);

}  // namespace sk::gl
