/*
 * Draws a whole frame: Render sorts the cameras, gathers the lights, fills the shadow map, draws
 * each camera and lays the interface on top. For each camera, Collect turns the visible renderers
 * into sorted items and instanced batches, which DrawSurfaces then draws around the outline and
 * particle passes. Lighting and the shadow map are made once per frame and shared by all cameras,
 * so they must be ready before Collect chooses shader features. The item, batch and instance lists
 * are refilled for each camera.
 */
#include "platform/render/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SmallSort.h"
#include "platform/core/Text.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Outline.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/RendererComponent.h"
#include "platform/render/Window.h"
#include "platform/render/gl/GlMesh.h"
#include "platform/render/gl/GlShaders.h"
#include "platform/render/gl/GlState.h"
#include "platform/render/gl/GlTexture.h"

namespace sk {

// Null when Init fails; the reason goes to the log and the half-built renderer is destroyed.
std::unique_ptr<Renderer> Renderer::CreateGl(Window& window) {
    auto r = std::make_unique<gl::GlRenderer>(window);
    std::string error;
    if (!r->Init(error)) {
        Debug::LogError(Concat("GL renderer: ", error));
        return nullptr;
    }
    Debug::Log(Concat("GL renderer: ", window.glVersion(), window.offscreen() ? " (offscreen)" : ""));
    return r;
}

namespace gl {
namespace {

// Unit 0 holds the surface textures, so the shadow map keeps a unit of its own.
constexpr int kShadowUnit = 1;

Vector3 Rgb(Color c, float intensity) { return Vector3(c.r, c.g, c.b) * intensity; }

std::string Hex(unsigned v) {
    // Pads to four digits: 1282 becomes "0502".
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04X", v);
    return buf;
}

// Comparing unrelated pointers with < has no specified result in C++, so the sort compares their
// integer values. The order means nothing; it only brings equal pointers together.
uintptr_t Address(const void* p) { return reinterpret_cast<uintptr_t>(p); }

// The pixels a camera draws: its target texture's (its aspect set to match), else the screen's.
std::pair<int, int> DrawnSize(Camera& camera, int screenWidth, int screenHeight) {
    const RenderTexture* target = camera.targetTexture.get();
    if (!target) return {screenWidth, screenHeight};
    camera.SetAspect(static_cast<float>(target->width()) / static_cast<float>(target->height()));
    return {target->width(), target->height()};
}

}  // namespace

// Stops at the first program or pass that fails, leaving its message in `error`. The fixed state
// at the end is set once here and not per frame.
bool GlRenderer::Init(std::string& error) {
    std::string header = window_.shaderHeader();
    if (!surfaces_.Init(header, error)) return false;
    if (!outline_.Build(header, shaders::kOutlineVertex, shaders::kFlatFragment, error)) return false;
    ouViewProj_ = outline_.Uniform("uViewProj");
    ouViewport_ = outline_.Uniform("uViewport");
    ouWidth_ = outline_.Uniform("uWidth");
    ouColor_ = outline_.Uniform("uColor");
    if (!stencil_.Build(header, shaders::kDepthVertex, shaders::kDepthFragment, error)) return false;
    stViewProj_ = stencil_.Uniform("uViewProj");
    if (!shadowMap_.Init(header, error) || !particles_.Init(header, error) || !ui_.Init(header, error) ||
        !viewTarget_.Init(header, error))
        return false;
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    glDepthFunc(GL_LEQUAL);
    return true;
}

// Rebuilds the frame's lighting from nothing. Ambient lights add up, only the strongest
// directional light counts, and at most four point lights are kept.
void GlRenderer::GatherLighting(const Vector3& viewPosition) {
    Lighting& L = lighting_;
    L = Lighting{};
    const auto& lights = Light::all();
    if (lights.empty()) {
        // An unlit scene still reads: soft light from above and a little from the front.
        L.sky = {0.55f, 0.55f, 0.6f};
        L.ground = {0.3f, 0.28f, 0.26f};
        L.direction = (Quaternion::Euler(50, -30, 0) * Vector3::back).normalized();
        L.color = {0.75f, 0.75f, 0.72f};
        return;
    }
    // One ambient light is enough to drop the built-in base, so a scene can choose to be darker
    // than it.
    bool ambient = std::any_of(lights.begin(), lights.end(), [](const Light* l) { return l->type == LightType::Ambient; });
    if (!ambient) {
        // Faces turned from every light are not pitch black.
        L.sky = {0.3f, 0.3f, 0.33f};
        L.ground = {0.18f, 0.17f, 0.16f};
    }
    std::vector<const Light*>& points = pointLights_;
    points.clear();
    for (const Light* l : lights) {
        switch (l->type) {
            case LightType::Ambient:
                L.sky += Rgb(l->color, l->intensity);
                L.ground += Rgb(l->groundColor, l->intensity);
                break;
            case LightType::Directional:
                // The strict comparison keeps the earlier light when two are equally strong.
                if (!L.main || l->intensity > L.main->intensity) L.main = l;
                break;
            case LightType::Point:
                if (l->range > 0 && l->intensity > 0) points.push_back(l);
                break;
        }
    }
    if (L.main) {
        // The direction points from the surface towards the light, hence the minus.
        L.direction = -(L.main->transform()->forward());
        L.color = Rgb(L.main->color, L.main->intensity);
    }
    // The four point lights that matter most to this view: bright and near.
    auto weight = [&](const Light* l) {
        float d = Vector3::Distance(l->transform()->position(), viewPosition);
        // The 1 keeps the weight finite when the light sits at the viewpoint. Intensity 2 and
        // range 10 at distance 4 give 20 / 5 = 4, less than intensity 1 and range 10 at distance
        // 0, which give 10.
        return l->intensity * l->range / (1.0f + d);
    };
    StableSortSmall(points.begin(), points.end(), [&](const Light* a, const Light* b) { return weight(a) > weight(b); });
    for (const Light* l : points) {
        if (L.pointCount == 4) break;
        Vector3 p = l->transform()->position();
        Vector3 c = Rgb(l->color, l->intensity);
        int i = L.pointCount++;
        // Packed as the shader arrays expect: four floats of position and range, three of colour.
        // Light 2 fills pointPos 8 to 11 and pointColor 6 to 8.
        L.pointPos[i * 4] = p.x, L.pointPos[i * 4 + 1] = p.y, L.pointPos[i * 4 + 2] = p.z, L.pointPos[i * 4 + 3] = l->range;
        L.pointColor[i * 3] = c.x, L.pointColor[i * 3 + 1] = c.y, L.pointColor[i * 3 + 2] = c.z;
    }
}

// The order of steps matters: lights before shadows, shadows before cameras, and the interface
// after Present, at the full window size whatever the view scale is.
void GlRenderer::Render() {
    window_.MakeCurrent();
    ++framesDrawn_;
    stats_ = RenderStats{};
    int screenW = window_.width(), screenH = window_.height();

    // Cameras drawing into textures go first, so that the screen's cameras and the interface
    // show their pictures of this frame.
    std::vector<Camera*>& cameras = cameras_;
    cameras.clear();
    for (Camera* c : Camera::allCameras())
        if (c->isActiveAndEnabled()) cameras.push_back(c);
    StableSortSmall(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        bool ta = a->targetTexture != nullptr, tb = b->targetTexture != nullptr;
        if (ta != tb) return ta;
        // Lower depth draws first, so a higher one lands on top; equal depths keep their order in
        // the camera list.
        return a->depth < b->depth;
    });

    // The anchor is the view that point lights are ranked for and the shadow map puts first: the
    // main camera, or the first screen camera if the main one is missing or draws into a texture.
    // Without a screen camera the lights are ranked from the origin and there are no shadows.
    Camera* anchor = Camera::main();
    if (!anchor || anchor->targetTexture) {
        anchor = nullptr;
        for (Camera* c : cameras)
            if (!c->targetTexture && !anchor) anchor = c;
    }
    GatherLighting(anchor ? anchor->transform()->position() : Vector3::zero);

    // Reset each frame because FeaturesOf and SetCameraUniforms read it; a stale true would make
    // surfaces sample an old map.
    shadowReady_ = false;
    if (RenderSettings::shadows && lighting_.main && lighting_.main->shadows == LightShadows::Soft && anchor) {
        // Every camera's view, the anchor's first: the map covers what any of them sees.
        views_.clear();
        views_.emplace_back().Set(*anchor, screenW, screenH);
        for (Camera* c : cameras) {
            if (c == anchor) continue;
            auto [w, h] = DrawnSize(*c, screenW, screenH);
            if (w > 0 && h > 0) views_.emplace_back().Set(*c, w, h);
        }
        shadowReady_ = shadowMap_.Render(*lighting_.main, views_, RendererComponent::all(), stats_.drawCalls);
    }

    // Nothing may show from an earlier frame where the first screen camera leaves colour alone.
    bool screenCleared = false;
    // Only the first screen camera decides, as later ones draw over its picture. With no screen
    // camera at all the flag stays false and the view is cleared to black.
    for (Camera* c : cameras) {
        if (c->targetTexture) continue;
        screenCleared = c->clearFlags == CameraClearFlags::SolidColor || c->clearFlags == CameraClearFlags::Skybox;
        break;
    }
    viewTarget_.Begin(screenW, screenH, RenderSettings::viewScale);
    if (!screenCleared) {
        glViewport(0, 0, viewTarget_.width(), viewTarget_.height());
        // glClear obeys the depth mask, so with writing off the old depth would survive.
        GlState::DepthMask(true);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }

    for (Camera* c : cameras) DrawCamera(*c);

    viewTarget_.Present();
    glViewport(0, 0, screenW, screenH);
    UiDrawList::Paint(uiList_);
    stats_.uiQuads = ui_.Draw(uiList_, screenW, screenH);
    stats_.drawCalls += static_cast<int>(uiList_.batches().size());
    GlState::DepthMask(true);
    // A GL error means a bug here; say it once rather than every frame. Asking is a round trip
    // to the GPU (in a browser, to another process): release builds ask on every 256th frame.
#ifdef NDEBUG
    bool ask = !errorReported_ && framesDrawn_ % 256 == 1;
#else
    bool ask = !errorReported_;
#endif
    if (GLenum e = ask ? glGetError() : GLenum(GL_NO_ERROR); e != GL_NO_ERROR) {
        errorReported_ = true;
        Debug::LogError(Concat("GL renderer: GL error 0x", Hex(e), " in frame ", Str(framesDrawn_)));
    }
}

// Draws one camera into its texture or the shared view target. Opaque surfaces come first, since
// the depth they write hides parts of the outlines, particles and blended surfaces that follow.
void GlRenderer::DrawCamera(Camera& camera) {
    auto [w, h] = DrawnSize(camera, viewTarget_.width(), viewTarget_.height());
    if (camera.targetTexture) GlTexture::BindTarget(*camera.targetTexture);
    else viewTarget_.Bind();
    // An empty target is skipped before it is counted or cleared.
    if (w <= 0 || h <= 0) return;
    ++stats_.cameras;
    glViewport(0, 0, w, h);
    // The scissor box, depth mask and stencil mask all limit glClear, so they are opened up before
    // the clear below.
    GlState::Enable(GL_SCISSOR_TEST, false);
    GlState::DepthMask(true);
    glStencilMask(0xFF);
    GLbitfield clear = 0;
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor: {
            Color bg = camera.backgroundColor;
            // The screen is opaque; a texture keeps the background's alpha for the interface.
            glClearColor(bg.r, bg.g, bg.b, camera.targetTexture ? bg.a : 1.0f);
            clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
            break;
        }
        // Colour stays, so this camera draws over what earlier cameras left, without being hidden
        // by their depth.
        case CameraClearFlags::Depth: clear = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT; break;
        case CameraClearFlags::Nothing: break;
    }
    if (clear) glClear(clear);

    GlView view;
    view.Set(camera, w, h);
    // Also uploads the instances that both DrawSurfaces calls below read.
    Collect(view);

    surfaces_.BeginPass();
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());

    GlState::Enable(GL_DEPTH_TEST, true);
    GlState::Enable(GL_BLEND, false);
    DrawSurfaces(opaque_, opaqueBatches_, view);
    DrawOutlines(view);
    // Each particle is a square of two triangles.
    stats_.triangles += 2 * particles_.Draw(view, stats_.drawCalls);
    // Set here again because the particle pass returns before touching any state when it has
    // nothing to draw.
    GlState::Enable(GL_BLEND, true);
    // Blended surfaces still test depth but do not write it, so they cannot hide one another.
    // Writing goes back on for whatever clears or draws next.
    GlState::DepthMask(false);
    DrawSurfaces(blended_, blendedBatches_, view);
    GlState::DepthMask(true);
    GlState::Enable(GL_BLEND, false);
}

// Makes one item per visible sub-mesh, splits the items into opaque and blended, sorts both and
// forms their batches. It needs lighting_ and shadowReady_ of this frame, because the features
// depend on them.
void GlRenderer::Collect(const GlView& view) {
    opaque_.clear();
    blended_.clear();
    for (RendererComponent* r : RendererComponent::all()) {
        const Mesh* full = r->mesh.get();
        if (!full || full->indices().empty() || !view.Draws(r->gameObject()->layer())) continue;
        Matrix4x4 model = r->transform()->localToWorldMatrix();
        Bounds wb = full->bounds().Transformed(model);
        if (!view.Sees(wb)) continue;
        // Culling and distance use the full mesh's bounds; only what is drawn may be a simpler
        // mesh.
        const Mesh* mesh = &view.MeshFor(*full, wb);
        float distance = Vector3::Dot(wb.center - view.position, view.forward);
        // NaN compares false both ways and so would seem equal to every distance, which breaks the
        // ordering std::sort relies on. Such an item counts as the farthest.
        if (std::isnan(distance)) distance = std::numeric_limits<float>::max();  // std::sort needs an order
        for (int s = 0; s < mesh->subMeshCount(); ++s) {
            if (mesh->subMeshes()[s].indexCount == 0) continue;  // a level of detail without this part
            const Material* mat = r->MaterialFor(s).get();
            // The two zeros are filled in later: the features on the next line, the order once
            // both lists are complete.
            DrawItem item{r, mesh, mat, s, model, distance, 0, 0};
            item.features = FeaturesOf(item, full->bounds());
            (mat->blended() ? blended_ : opaque_).push_back(item);
        }
    }
    // Opaque: each batch near to far, and the batches by their nearest part, so that hidden
    // surfaces mostly fail the depth test before they are shaded (filling pixels is what costs
    // on software GL). Blended: far to near exactly. Ties keep the order of collection
    // (std::sort on the order number: std::stable_sort would ask for a scratch buffer every frame).
    for (std::vector<DrawItem>* items : {&opaque_, &blended_})
        for (size_t i = 0; i < items->size(); ++i) (*items)[i].order = static_cast<uint32_t>(i);
    // The first keys only bring items that can share a draw next to each other; distance decides
    // within such a group, so the first item of a batch is its nearest. FormBatches relies on
    // that.
    std::sort(opaque_.begin(), opaque_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.mesh != b.mesh) return Address(a.mesh) < Address(b.mesh);
        if (a.subMesh != b.subMesh) return a.subMesh < b.subMesh;
        if (a.features != b.features) return a.features < b.features;
        const Material &x = *a.material, &y = *b.material;
        if (x.mainTexture != y.mainTexture) return Address(x.mainTexture.get()) < Address(y.mainTexture.get());
        if (x.doubleSided != y.doubleSided) return y.doubleSided;
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.order < b.order;
    });
    std::sort(blended_.begin(), blended_.end(), [](const DrawItem& a, const DrawItem& b) {
        // The queue outranks distance: a near item of a lower queue is drawn before a far one of a
        // higher queue.
        if (a.material->renderQueue != b.material->renderQueue) return a.material->renderQueue < b.material->renderQueue;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.order < b.order;
    });
    // Both lists share one instance buffer, so it is cleared before the first and uploaded after
    // the second. With 5 opaque items, the blended ones start at instance 5.
    instances_.Clear();
    FormBatches(opaque_, opaqueBatches_, false);
    FormBatches(blended_, blendedBatches_, true);
    instances_.Upload();
}

// Compares what DrawSurfaces sets once per batch from the first item's material. A new material
// field that is set there, and not per instance, must be compared here too, or the other items of
// a batch would be drawn with the first one's value.
bool GlRenderer::DrawItem::SameBatch(const DrawItem& o) const {
    const Material &a = *material, &b = *o.material;
    return mesh == o.mesh && subMesh == o.subMesh && features == o.features &&
           (&a == &b || (a.mainTexture == b.mainTexture && a.mainTextureScale == b.mainTextureScale &&
                         a.mainTextureOffset == b.mainTextureOffset && a.doubleSided == b.doubleSided &&
                         a.additive == b.additive));
}

// Joins neighbouring items into batches and gives each batch its run of instances. Items A A B A
// make three batches, starting at 0, 2 and 3 with counts 2, 1 and 1, since only neighbours are
// joined.
void GlRenderer::FormBatches(std::vector<DrawItem>& items, std::vector<Batch>& batches, bool keepOrder) {
    batches.clear();
    for (uint32_t i = 0; i < items.size(); ++i) {
        if (!batches.empty() && items[i].SameBatch(items[batches.back().first])) ++batches.back().count;
        else batches.push_back({i, 1, 0});
    }
    // Blended batches must stay in depth order. Opaque ones are put in order of their first,
    // nearest item: chairs at 5 and 9 and a table at 7 draw as both chairs, then the table.
    if (!keepOrder)
        std::sort(batches.begin(), batches.end(), [&](const Batch& a, const Batch& b) {
            const DrawItem &x = items[a.first], &y = items[b.first];
            if (x.distance != y.distance) return x.distance < y.distance;
            return x.order < y.order;
        });
    for (Batch& b : batches) {
        // Numbered after the sort, so that the instances lie in drawing order and those of one
        // batch are consecutive, as a single instanced draw needs.
        b.instance = static_cast<uint32_t>(instances_.size());
        for (uint32_t k = 0; k < b.count; ++k) instances_.Add(items[b.first + k].model, items[b.first + k].material);
    }
}

// Picks the smallest set of shader features the item needs. Unlit materials stop at the texture
// bit, as the other features only change lighting.
unsigned GlRenderer::FeaturesOf(const DrawItem& item, const Bounds& meshBounds) const {
    const Material& m = *item.material;
    unsigned f = m.mainTexture ? unsigned{kTextured} : 0u;
    if (!m.lit) return f;
    f |= kLit;
    // Surfaces outside the map's reach do without the shadow lookup.
    if (shadowReady_ && item.renderer->receiveShadows && shadowMap_.Reaches(meshBounds, item.model)) f |= kShadowed;
    if (m.smoothness > 0) f |= kSpecular;
    if (lighting_.pointCount > 0) f |= kPointLights;
    if (m.rim.r > 0 || m.rim.g > 0 || m.rim.b > 0) f |= kRim;
    return f;
}

// Uniform values belong to a program, so DrawSurfaces calls this for each program that is reported
// fresh in a pass. The program must be in use.
void GlRenderer::SetCameraUniforms(const SurfaceUniforms& u, const GlView& view) const {
    glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, view.viewProj.data());
    glUniform3f(u.cameraPos, view.position.x, view.position.y, view.position.z);
    const Lighting& L = lighting_;
    glUniform3f(u.ambientSky, L.sky.x, L.sky.y, L.sky.z);
    glUniform3f(u.ambientGround, L.ground.x, L.ground.y, L.ground.z);
    glUniform3f(u.lightDir, L.direction.x, L.direction.y, L.direction.z);
    glUniform3f(u.lightColor, L.color.x, L.color.y, L.color.z);
    glUniform1i(u.pointCount, L.pointCount);
    // All four slots are sent whatever the count; unused ones hold the zeros from the reset in
    // GatherLighting.
    glUniform4fv(u.pointPos, 4, L.pointPos);
    glUniform3fv(u.pointColor, 4, L.pointColor);
    glUniform1i(u.mainTex, 0);
    glUniform1i(u.shadowMap, kShadowUnit);
    // Without a map no item has the shadow feature, so these can be left unset.
    if (shadowReady_) {
        glUniformMatrix4fv(u.shadowMatrix, 1, GL_FALSE, shadowMap_.matrix().data());
        // The size of one map pixel in texture coordinates: a map of 2048 gives about 0.00049.
        float texel = 1.0f / static_cast<float>(shadowMap_.size());
        glUniform2f(u.shadowTexel, texel, texel);
    }
}

// Draws batches in the order given and changes program, material and mesh only where they differ
// from the batch before. The instances must already be uploaded.
void GlRenderer::DrawSurfaces(const std::vector<DrawItem>& items, const std::vector<Batch>& batches,
                              const GlView& view) {
    const SurfaceUniforms* su = nullptr;
    // All bits set, which no real feature set matches, so the first batch always picks a program.
    unsigned boundFeatures = ~0u;
    const Material* boundMaterial = nullptr;
    const Mesh* boundMesh = nullptr;
    for (const Batch& b : batches) {
        const DrawItem& it = items[b.first];
        const Material& m = *it.material;
        if (unsigned features = it.features; features != boundFeatures) {
            bool fresh = false;
            su = surfaces_.Use(features, fresh);
            if (su && fresh) SetCameraUniforms(*su, view);
            boundFeatures = features;
            boundMaterial = nullptr;  // the material's uniforms belong to the program
        }
        // A feature set whose program is not available is skipped, and neighbouring batches with
        // the same features do not ask again.
        if (!su) continue;
        if (&m != boundMaterial) {
            if (m.mainTexture) glUniform1f(su->flipV, GlTexture::Bind(*m.mainTexture, 0) ? 1.0f : 0.0f);
            glUniform4f(su->uvTransform, m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x,
                        m.mainTextureOffset.y);
            if (m.doubleSided) GlState::Enable(GL_CULL_FACE, false);
            else GlState::Enable(GL_CULL_FACE, true);
            // The last two factors are for alpha. Additive surfaces leave the target's alpha
            // alone; blended ones raise it, from 0.5 with a source alpha of 0.5 to 0.5 + 0.5 * 0.5
            // = 0.75.
            if (m.additive) GlState::BlendFunc(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            else GlState::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            boundMaterial = &m;
        }
        if (it.mesh != boundMesh) {
            GlMesh::Get(*it.mesh)->Bind();
            boundMesh = it.mesh;
        }
        const SubMesh& sub = it.mesh->subMeshes()[it.subMesh];
        instances_.Draw(sub.indexStart, sub.indexCount, b.instance, b.count);
        ++stats_.drawCalls;
        // 36 indices drawn for 10 instances count as 120 triangles.
        stats_.triangles += static_cast<int>(sub.indexCount / 3 * b.count);
    }
    // A bound vertex array records index buffer changes, so leaving the last mesh bound would let
    // a later upload alter it.
    GlState::BindVertexArray(0);
}

// Draws each shown outline in two passes over the same parts: one that writes only stencil, then
// one in the outline colour. Relies on the depth of the opaque surfaces being in place.
void GlRenderer::DrawOutlines(const GlView& view) {
    if (!RenderSettings::outlines) return;
    bool first = true;
    for (Outline* o : Outline::all()) {
        if (!o->shown()) continue;
        std::vector<const Mesh*>& parts = outlineParts_;
        parts.clear();
        outlineInstances_.Clear();
        for (RendererComponent* r : o->GetComponentsInChildren<RendererComponent>()) {
            if (!r->isActiveAndEnabled() || !r->mesh || r->mesh->indices().empty() ||
                !view.Draws(r->gameObject()->layer()))
                continue;
            Matrix4x4 model = r->transform()->localToWorldMatrix();
            // Each part is added together with its instance, so part i is drawn with instance i.
            // Skipping one without the other would shift all the later matrices.
            parts.push_back(&view.MeshFor(*r->mesh, r->mesh->bounds().Transformed(model)));
            outlineInstances_.Add(model);
        }
        if (parts.empty()) continue;
        outlineInstances_.Upload();
        auto drawParts = [&] {
            for (size_t i = 0; i < parts.size(); ++i) {
                GlMesh::Get(*parts[i])->Bind();
                for (const SubMesh& sub : parts[i]->subMeshes()) outlineInstances_.Draw(sub.indexStart, sub.indexCount, i, 1);
                ++stats_.drawCalls;
            }
        };
        // The stencil is cleared at most once per view, and only if something is outlined. Marks
        // of earlier objects stay, so a later object's shell does not cover them.
        if (first) {
            glStencilMask(0xFF);
            glClear(GL_STENCIL_BUFFER_BIT);
            first = false;
        }
        // Mark the object's whole silhouette, then draw the widened shell only outside it.
        GlState::Enable(GL_STENCIL_TEST, true);
        glStencilFunc(GL_ALWAYS, 1, 0xFF);
        // With the depth test off, every fragment counts as passing and writes 1, so parts hidden
        // behind other surfaces are marked too.
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        GlState::DepthMask(false);
        GlState::Enable(GL_DEPTH_TEST, false);
        GlState::Enable(GL_CULL_FACE, false);
        stencil_.Use();
        glUniformMatrix4fv(stViewProj_, 1, GL_FALSE, view.viewProj.data());
        drawParts();
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // The shell is tested against depth again, so nearer surfaces hide it. Depth writing stays
        // off until the end of the object.
        GlState::Enable(GL_DEPTH_TEST, true);
        glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        bool translucent = o->outlineColor.a < 1.0f;
        if (translucent) {
            GlState::Enable(GL_BLEND, true);
            GlState::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
        outline_.Use();
        glUniformMatrix4fv(ouViewProj_, 1, GL_FALSE, view.viewProj.data());
        glUniform2f(ouViewport_, static_cast<float>(view.width), static_cast<float>(view.height));
        // A negative width would pull the shell inwards, so it is cut off at 0.
        glUniform1f(ouWidth_, std::max(0.0f, o->outlineWidth * RenderSettings::outlineWidthScale));
        Color oc = RenderSettings::outlineColorOverride ? RenderSettings::outlineOverrideColor : o->outlineColor;
        glUniform4f(ouColor_, oc.r, oc.g, oc.b, oc.a);
        drawParts();
        if (translucent) GlState::Enable(GL_BLEND, false);
        // Left on, the test would also cut the marked areas out of the particles and surfaces
        // drawn next.
        GlState::Enable(GL_STENCIL_TEST, false);
        GlState::DepthMask(true);
    }
    GlState::BindVertexArray(0);
}

// Blocks until the GPU has finished all the commands given so far.
void GlRenderer::WaitIdle() {
    window_.MakeCurrent();
    glFinish();
}

// Copies the window's back buffer into `out`. Returns false, leaving `out` untouched, before the
// first frame or while the window has no area.
bool GlRenderer::Capture(FrameImage& out) {
    if (framesDrawn_ == 0) return false;
    int w = window_.width(), h = window_.height();
    if (w <= 0 || h <= 0) return false;
    window_.MakeCurrent();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Widened to size_t before multiplying, so a large window cannot overflow int.
    std::vector<uint8_t> raw(static_cast<size_t>(w) * h * 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    out.width = w;
    out.height = h;
    out.rgba.resize(raw.size());
    // GL rows start at the bottom; images start at the top. The screen is opaque.
    size_t row = static_cast<size_t>(w) * 4;
    // Copies whole rows in reverse: with a height of 3, image row 0 comes from GL row 2 and row 2
    // from GL row 0.
    for (int y = 0; y < h; ++y) std::copy_n(&raw[static_cast<size_t>(h - 1 - y) * row], row, &out.rgba[y * row]);
    for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    return true;
}

}  // namespace gl
}  // namespace sk
