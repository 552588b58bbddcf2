#pragma once
#include "platform/render/gl/GlApi.h"

#include <string>
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/render/gl/GlProgram.h"

namespace sk {
class Light;
class RendererComponent;
}

namespace sk::gl {

struct GlView;

// Depth seen from the main directional light over a box in front of the camera, sampled with a
// small filter for soft edges.
class GlShadowMap {
public:
    ~GlShadowMap();
    bool Init(const std::string& header, std::string& error);
    // Renders the casters; false when nothing was rendered (then surfaces are unshadowed).
    bool Render(const Light& light, const GlView& anchor, const std::vector<RendererComponent*>& renderers, int& drawCalls);
    // World to the light's clip space.
    const Matrix4x4& matrix() const { return matrix_; }
    GLuint texture() const { return depthTex_; }
    int size() const { return size_; }

private:
    bool Allocate(int size);
    GlProgram program_;
    GLint uModel_ = -1, uViewProj_ = -1;
    GLuint fbo_ = 0, depthTex_ = 0;
    int size_ = 0;
    uint32_t generation_ = 0;
    Matrix4x4 matrix_;
};

}  // namespace sk::gl
