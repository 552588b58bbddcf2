#pragma once
#include "platform/render/gl/GlApi.h"

#include <memory>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/UiDrawList.h"
#include "platform/render/gl/GlParticlePass.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlShadowMap.h"
#include "platform/render/gl/GlSurfacePrograms.h"
#include "platform/render/gl/GlUiPass.h"
#include "platform/render/gl/GlView.h"
#include "platform/render/gl/GlViewTarget.h"

namespace sk {
class Camera;
class Light;
class Material;
class Mesh;
class RendererComponent;
}

namespace sk::gl {

// Forward renderer: per camera opaque surfaces (sorted by material), outlines, particles and
// blended surfaces (far to near); then the interface. The frame stays in the back buffer until
// the app swaps (Window::SwapBuffers), so a capture right after a frame reads that frame.
class GlRenderer final : public Renderer {
public:
    explicit GlRenderer(Window& window) : window_(window) {}
    bool Init(std::string& error);

    void Render() override;
    bool Capture(FrameImage& out) override;
    void WaitIdle() override;

private:
    struct DrawItem {
        RendererComponent* renderer;
        const Mesh* mesh;
        const Material* material;
        int subMesh;
        Matrix4x4 model;
        float distance;
        uint32_t order;  // in the collection, for ties
    };
    struct OutlinePart {
        const Mesh* mesh;
        Matrix4x4 model;
    };
    struct Lighting {
        Vector3 sky, ground, direction, color;
        int pointCount = 0;
        float pointPos[16] = {};
        float pointColor[12] = {};
        const Light* main = nullptr;
        bool shadows = false;
    };

    void GatherLighting(const Vector3& viewPosition);
    void DrawCamera(Camera& camera);
    void Collect(const GlView& view);
    void DrawSurfaces(const std::vector<DrawItem>& items, const GlView& view);
    unsigned FeaturesOf(const DrawItem& item) const;
    void SetCameraUniforms(const SurfaceUniforms& u, const GlView& view) const;
    void DrawOutlines(const GlView& view);

    Window& window_;
    GlSurfacePrograms surfaces_;
    GlProgram outline_;
    GLint ouModel_ = -1, ouViewProj_ = -1, ouNormalMatrix_ = -1, ouViewport_ = -1, ouWidth_ = -1, ouColor_ = -1;
    GlProgram stencil_;
    GLint stModel_ = -1, stViewProj_ = -1;
    GlShadowMap shadowMap_;
    GlParticlePass particles_;
    GlUiPass ui_;
    GlViewTarget viewTarget_;
    UiDrawList uiList_;
    Lighting lighting_;
    // Kept from frame to frame, so that a frame allocates nothing.
    std::vector<DrawItem> opaque_, blended_;
    std::vector<Camera*> cameras_;
    std::vector<const Light*> pointLights_;
    std::vector<OutlinePart> outlineParts_;
    bool shadowReady_ = false;
    bool errorReported_ = false;
};

}  // namespace sk::gl
