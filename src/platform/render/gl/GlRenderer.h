#pragma once
#include "platform/render/gl/GlApi.h"

#include <memory>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/UiDrawList.h"
#include "platform/render/gl/GlInstances.h"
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

// Forward renderer: per camera opaque surfaces (near to far), outlines, particles and blended
// surfaces (far to near); then the interface. Opaque parts of one mesh, sub-mesh and material
// are drawn at once, instanced, each in its material's colours; blended ones only where they follow
// each other in depth order. The frame stays in the back buffer until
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
        uint32_t order;     // in the collection, for ties
        unsigned features;  // of its program
        // Drawn as instances of one draw: the same mesh part, program and surface state (the
        // colours, rim and smoothness are the instances' own).
        bool SameBatch(const DrawItem& o) const;
    };
    // Items [first, first + count) of a list drawn as one draw, from instance `instance` on.
    struct Batch {
        uint32_t first, count, instance;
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
    void FormBatches(std::vector<DrawItem>& items, std::vector<Batch>& batches, bool keepOrder);
    void DrawSurfaces(const std::vector<DrawItem>& items, const std::vector<Batch>& batches, const GlView& view);
    unsigned FeaturesOf(const DrawItem& item, const Bounds& meshBounds) const;
    void SetCameraUniforms(const SurfaceUniforms& u, const GlView& view) const;
    void DrawOutlines(const GlView& view);

    Window& window_;
    GlSurfacePrograms surfaces_;
    GlProgram outline_;
    GLint ouViewProj_ = -1, ouViewport_ = -1, ouWidth_ = -1, ouColor_ = -1;
    GlProgram stencil_;
    GLint stViewProj_ = -1;
    GlShadowMap shadowMap_;
    GlParticlePass particles_;
    GlUiPass ui_;
    GlViewTarget viewTarget_;
    UiDrawList uiList_;
    Lighting lighting_;
    // Kept from frame to frame, so that a frame allocates nothing.
    std::vector<DrawItem> opaque_, blended_;
    std::vector<Batch> opaqueBatches_, blendedBatches_;
    GlInstances instances_, outlineInstances_;
    std::vector<Camera*> cameras_;
    std::vector<GlView> views_;  // what the shadow map covers
    std::vector<const Light*> pointLights_;
    std::vector<const Mesh*> outlineParts_;  // instance i of outlineInstances_
    bool shadowReady_ = false;
    bool errorReported_ = false;
};

}  // namespace sk::gl
