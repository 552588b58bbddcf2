#include "platform/render/gl/GlShadowMap.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Bounds.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RendererComponent.h"
#include "platform/render/gl/GlContext.h"
#include "platform/render/gl/GlMesh.h"
#include "platform/render/gl/GlShaders.h"
#include "platform/render/gl/GlView.h"
#include "platform/render/gl/GlState.h"

namespace sk::gl {

GlShadowMap::~GlShadowMap() {
    if (!GlContext::Owns(generation_)) return;
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (depthTex_) glDeleteTextures(1, &depthTex_);
}

bool GlShadowMap::Init(const std::string& header, std::string& error) {
    if (!program_.Build(header, shaders::kDepthVertex, shaders::kDepthFragment, error)) return false;
    uViewProj_ = program_.Uniform("uViewProj");
    generation_ = GlContext::generation();
    return true;
}

bool GlShadowMap::Allocate(int size) {
    if (size == size_) return true;
    holdsDrawn_ = false;
    if (!depthTex_) {
        glGenTextures(1, &depthTex_);
        glGenFramebuffers(1, &fbo_);
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, depthTex_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTex_, 0);
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    size_ = ok ? size : 0;
    return ok;
}

bool GlShadowMap::Render(const Light& light, const GlView& anchor, const std::vector<RendererComponent*>& renderers,
                         int& drawCalls) {
    int size = RenderSettings::shadowMapSize < 64 ? 64 : (RenderSettings::shadowMapSize > 4096 ? 4096 : RenderSettings::shadowMapSize);
    if (!Allocate(size)) return false;

    // The box: half the shadow distance around a point in front of the camera, the light's
    // depth range generous enough for casters behind the camera.
    float extent = RenderSettings::shadowDistance;
    extent_ = extent;
    float half = extent * 0.5f;
    Quaternion rot = light.transform()->rotation();
    Vector3 focus = anchor.position + anchor.forward * (extent * 0.35f);
    // Snap the focus to whole shadow texels in light space, so edges do not crawl as the view turns.
    Quaternion inv = Quaternion::Inverse(rot);
    Vector3 local = inv * focus;
    float texel = extent / static_cast<float>(size);
    local.x = std::floor(local.x / texel) * texel;
    local.y = std::floor(local.y / texel) * texel;
    focus = rot * local;
    Vector3 eye = focus - (rot * Vector3::forward) * (extent * 2.0f);
    Matrix4x4 view = Matrix4x4::TRS(eye, rot, Vector3::one).inverse();
    Matrix4x4 proj = Matrix4x4::Ortho(-half, half, -half, half, 0.05f, extent * 4.0f);
    matrix_ = proj * view;

    draws_.clear();
    for (RendererComponent* r : renderers) {
        if (!r->castShadows || !r->mesh || r->mesh->indices().empty()) continue;
        Matrix4x4 model = r->transform()->localToWorldMatrix();
        // Outside the light's box GL would clip every triangle anyway: skip the draw.
        Bounds inLight = r->mesh->bounds().Transformed(matrix_ * model);
        Vector3 lo = inLight.min(), hi = inLight.max();
        if (lo.x > 1 || lo.y > 1 || lo.z > 1 || hi.x < -1 || hi.y < -1 || hi.z < -1) continue;
        // A caster's shadow is about its size in the view: the same level of detail.
        const Mesh& mesh = anchor.MeshFor(*r->mesh, r->mesh->bounds().Transformed(model));
        Draw d{&mesh, mesh.revision(), 0, false, 0, {}};
        std::copy_n(model.data(), 16, d.model.begin());
        for (int s = 0; s < mesh.subMeshCount(); ++s) {
            const Material& mat = *r->MaterialFor(s);
            if (mat.blended() || mesh.subMeshes()[s].indexCount == 0) continue;
            d.subMesh = s;
            d.doubleSided = mat.doubleSided;
            d.order = static_cast<uint32_t>(draws_.size());
            draws_.push_back(d);
        }
    }
    // Parts of one mesh together, for the instanced draws; the order of a map's casters does not
    // change its depths.
    std::sort(draws_.begin(), draws_.end(), [](const Draw& a, const Draw& b) {
        if (a.mesh != b.mesh) return reinterpret_cast<uintptr_t>(a.mesh) < reinterpret_cast<uintptr_t>(b.mesh);
        if (a.subMesh != b.subMesh) return a.subMesh < b.subMesh;
        if (a.doubleSided != b.doubleSided) return b.doubleSided;
        return a.order < b.order;
    });
    std::array<float, 16> box;
    std::copy_n(matrix_.data(), 16, box.begin());
    if (holdsDrawn_ && box == drawnMatrix_ && draws_ == drawn_) return true;

    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, size, size);
    GlState::DepthMask(true);
    GlState::Enable(GL_DEPTH_TEST, true);
    glClear(GL_DEPTH_BUFFER_BIT);
    GlState::Enable(GL_BLEND, false);
    GlState::Enable(GL_POLYGON_OFFSET_FILL, true);
    glPolygonOffset(1.5f, 3.0f);
    program_.Use();
    glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, matrix_.data());
    DrawCasters(drawCalls);
    drawn_.swap(draws_);
    drawnMatrix_ = box;
    holdsDrawn_ = true;
    GlState::Enable(GL_POLYGON_OFFSET_FILL, false);
    return true;
}

bool GlShadowMap::Reaches(const Bounds& meshBounds, const Matrix4x4& model) const {
    // The surface's lookups sit 3 cm off it (see the surface shader): widen by as much.
    Bounds inLight = meshBounds.Transformed(matrix_ * model);
    Vector3 lo = inLight.min(), hi = inLight.max();
    float margin = 0.03f * 2.0f / extent_;
    return hi.x > -1 - margin && lo.x < 1 + margin && hi.y > -1 - margin && lo.y < 1 + margin && lo.z < 1 + margin;
}

void GlShadowMap::DrawCasters(int& drawCalls) {
    instances_.Clear();
    Matrix4x4 model;
    for (const Draw& d : draws_) {
        std::copy_n(d.model.begin(), 16, &model.m[0][0]);
        instances_.Add(model);
    }
    instances_.Upload();
    for (size_t first = 0, count = 0; first < draws_.size(); first += count) {
        const Draw& d = draws_[first];
        count = 1;
        while (first + count < draws_.size() && draws_[first + count].SameBatch(d)) ++count;
        GlMesh::Get(*d.mesh)->Bind();
        GlState::Enable(GL_CULL_FACE, !d.doubleSided);
        const SubMesh& sub = d.mesh->subMeshes()[static_cast<size_t>(d.subMesh)];
        instances_.Draw(sub.indexStart, sub.indexCount, first, count);
        ++drawCalls;
    }
}

}  // namespace sk::gl
