#include "platform/render/gl/GlShadowMap.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
namespace {

// Points a + b x + c y + d z >= 0 are inside.
struct Plane {
    float a, b, c, d;
    float Side(Vector3 p) const { return a * p.x + b * p.y + c * p.z + d; }
};

// A convex polygon; a quad cut by six planes has at most ten corners.
struct Polygon {
    std::array<Vector3, 12> p;
    int n = 0;
};

void Clip(Polygon& poly, const Plane& plane) {
    Polygon out;
    for (int i = 0; i < poly.n; ++i) {
        Vector3 a = poly.p[static_cast<size_t>(i)], b = poly.p[static_cast<size_t>((i + 1) % poly.n)];
        float da = plane.Side(a), db = plane.Side(b);
        if (da >= 0) out.p[static_cast<size_t>(out.n++)] = a;
        if ((da >= 0) != (db >= 0)) out.p[static_cast<size_t>(out.n++)] = a + (b - a) * (da / (da - db));
    }
    poly = out;
}

// The faces of a box of corners numbered by their x, y and z bits.
constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};

// The corners of the part of a view's frustum inside `box`: the frustum's faces cut by the box
// and the box's faces cut by the frustum.
template <typename Visit>
void ForEachCornerOfViewIn(const Matrix4x4& viewProj, const Bounds& box, Visit visit) {
    Matrix4x4 inv = viewProj.inverse();
    Vector3 lo = box.min(), hi = box.max();
    Vector3 frustum[8], boxCorners[8];
    Plane frustumPlanes[6], boxPlanes[6];
    for (int i = 0; i < 8; ++i) {
        float x = i & 1 ? 1.0f : -1.0f, y = i & 2 ? 1.0f : -1.0f, z = i & 4 ? 1.0f : -1.0f;
        frustum[i] = inv.MultiplyPoint(Vector3(x, y, z));
        boxCorners[i] = Vector3(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
    }
    const Matrix4x4& m = viewProj;
    for (int p = 0; p < 6; ++p) {
        int axis = p / 2;
        float sign = p % 2 == 0 ? 1.0f : -1.0f;  // clip space: -w <= x and x <= w
        frustumPlanes[p] = {m(3, 0) + sign * m(axis, 0), m(3, 1) + sign * m(axis, 1), m(3, 2) + sign * m(axis, 2),
                            m(3, 3) + sign * m(axis, 3)};
        Vector3 normal = Vector3::zero;
        normal[axis] = sign;
        boxPlanes[p] = {normal.x, normal.y, normal.z, sign > 0 ? -lo[axis] : hi[axis]};
    }
    auto faces = [&](const Vector3* corners, const Plane* planes) {
        for (const auto& face : kFaces) {
            Polygon poly;
            for (int k : face) poly.p[static_cast<size_t>(poly.n++)] = corners[k];
            for (int p = 0; p < 6 && poly.n > 0; ++p) Clip(poly, planes[p]);
            for (int k = 0; k < poly.n; ++k) visit(poly.p[static_cast<size_t>(k)]);
        }
    };
    faces(frustum, boxPlanes);
    faces(boxCorners, frustumPlanes);
}

}  // namespace

GlShadowMap::~GlShadowMap() {
    if (!GlContext::Owns(generation_)) return;
    for (Target* t : {&main_, &still_}) {
        if (t->fbo) glDeleteFramebuffers(1, &t->fbo);
        if (t->texture) glDeleteTextures(1, &t->texture);
    }
}

bool GlShadowMap::Init(const std::string& header, std::string& error) {
    if (!program_.Build(header, shaders::kDepthVertex, shaders::kDepthFragment, error)) return false;
    uViewProj_ = program_.Uniform("uViewProj");
    generation_ = GlContext::generation();
    return true;
}

bool GlShadowMap::Allocate(int size) {
    if (size == size_) return true;
    size_ = size;
    bool ok = Make(main_) && (!still_.texture || Make(still_));
    if (!ok) size_ = 0;
    return ok;
}

bool GlShadowMap::Make(Target& t) {
    t.holds = false;
    t.width = t.height = size_;  // the whole new texture is cleared before its first use
    if (!t.texture) {
        glGenTextures(1, &t.texture);
        glGenFramebuffers(1, &t.fbo);
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, t.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size_, size_, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, t.texture, 0);
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

bool GlShadowMap::Render(const Light& light, const std::vector<GlView>& views,
                         const std::vector<RendererComponent*>& renderers, int& drawCalls) {
    const GlView& anchor = views.front();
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
    texel_ = texel;
    local.x = std::floor(local.x / texel) * texel;
    local.y = std::floor(local.y / texel) * texel;
    focus = rot * local;

    // Whatever a view shows lies inside the scene's bounds; the casters are gathered on the way.
    casters_.clear();
    Bounds scene;
    bool any = false;
    for (RendererComponent* r : renderers) {
        if (!r->mesh || r->mesh->indices().empty()) continue;
        Matrix4x4 model = r->transform()->localToWorldMatrix();
        Bounds world = r->mesh->bounds().Transformed(model);
        if (any) scene.Encapsulate(world);
        else scene = world;
        any = true;
        if (r->castShadows) casters_.push_back({r, model, false});
    }
    MarkMoving();
    if (!any || !Fit(views, scene, inv, Vector2(local.x - half, local.y - half))) return false;

    // The box's texel grid, its corner at the drawn part's: the part fills the map's corner.
    Vector3 eye = focus - (rot * Vector3::forward) * (extent * 2.0f);
    Matrix4x4 view = Matrix4x4::TRS(eye, rot, Vector3::one).inverse();
    float left = fitMin_.x - local.x, bottom = fitMin_.y - local.y;
    Matrix4x4 proj = Matrix4x4::Ortho(left, left + extent, bottom, bottom + extent, 0.05f, extent * 4.0f);
    matrix_ = proj * view;
    float right = -1 + 2.0f * static_cast<float>(width_) / static_cast<float>(size);
    float top = -1 + 2.0f * static_cast<float>(height_) / static_cast<float>(size);

    draws_.clear();
    for (const Caster& c : casters_) {
        RendererComponent* r = c.renderer;
        const Matrix4x4& model = c.model;
        // Outside the drawn part nothing of it would be drawn: skip the draw.
        Bounds inLight = r->mesh->bounds().Transformed(matrix_ * model);
        Vector3 lo = inLight.min(), hi = inLight.max();
        if (lo.x > right || lo.y > top || lo.z > 1 || hi.x < -1 || hi.y < -1 || hi.z < -1) continue;
        // A caster's shadow is about its size in the view: the same level of detail.
        const Mesh& mesh = anchor.MeshFor(*r->mesh, r->mesh->bounds().Transformed(model));
        Draw d{&mesh, mesh.revision(), 0, false, 0, {}, c.moving};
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
    std::copy_n(matrix_.data(), 16, box_.begin());
    if (Holds(main_, draws_)) return true;

    glViewport(0, 0, size, size);
    GlState::DepthMask(true);
    GlState::Enable(GL_DEPTH_TEST, true);
    GlState::Enable(GL_BLEND, false);
    GlState::Enable(GL_POLYGON_OFFSET_FILL, true);
    GlState::Enable(GL_SCISSOR_TEST, true);
    glPolygonOffset(1.5f, 3.0f);
    program_.Use();
    glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, matrix_.data());
    stillDraws_.clear();
    movingDraws_.clear();
    for (const Draw& d : draws_) (d.moving ? movingDraws_ : stillDraws_).push_back(d);
    if (movingDraws_.empty() || stillDraws_.empty() || (!still_.texture && !Make(still_))) {
        Redraw(main_, draws_, drawCalls);
    } else {
        if (!Holds(still_, stillDraws_)) Redraw(still_, stillDraws_, drawCalls);
        // The still casters' depths, then the moving ones over them: the same map as drawing all.
        int w = std::max(width_, main_.width), h = std::max(height_, main_.height);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, still_.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, main_.fbo);
        glScissor(0, 0, w, h);
        glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, main_.fbo);
        DrawCasters(movingDraws_, drawCalls);
        Record(main_, draws_);
    }
    GlState::Enable(GL_POLYGON_OFFSET_FILL, false);
    GlState::Enable(GL_SCISSOR_TEST, false);
    return true;
}

void GlShadowMap::MarkMoving() {
    // A caster that kept its place this long is taken for still (then a still room keeps one map).
    constexpr int kSettleFrames = 30;
    std::sort(casters_.begin(), casters_.end(), [](const Caster& a, const Caster& b) {
        return reinterpret_cast<uintptr_t>(a.renderer) < reinterpret_cast<uintptr_t>(b.renderer);
    });
    nextTracks_.clear();
    size_t t = 0;
    for (Caster& c : casters_) {
        auto key = reinterpret_cast<uintptr_t>(c.renderer);
        while (t < tracks_.size() && reinterpret_cast<uintptr_t>(tracks_[t].renderer) < key) ++t;
        Track next{c.renderer, {}, 0};
        std::copy_n(c.model.data(), 16, next.model.begin());
        if (t < tracks_.size() && tracks_[t].renderer == c.renderer && tracks_[t].model == next.model)
            next.stillFrames = std::min(tracks_[t].stillFrames + 1, kSettleFrames);
        c.moving = next.stillFrames < kSettleFrames;
        nextTracks_.push_back(next);
    }
    tracks_.swap(nextTracks_);
}

bool GlShadowMap::Holds(const Target& t, const std::vector<Draw>& draws) const {
    return t.holds && t.matrix == box_ && t.width == width_ && t.height == height_ && t.drawn == draws;
}

void GlShadowMap::Redraw(Target& t, std::vector<Draw>& draws, int& drawCalls) {
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    // Clear what it held too: outside the drawn part, lookups must find nothing.
    glScissor(0, 0, std::max(width_, t.width), std::max(height_, t.height));
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawCasters(draws, drawCalls);
    Record(t, draws);
}

void GlShadowMap::Record(Target& t, std::vector<Draw>& draws) {
    t.drawn.swap(draws);  // `draws` is refilled next frame
    t.matrix = box_;
    t.width = width_;
    t.height = height_;
    t.holds = true;
}

bool GlShadowMap::Fit(const std::vector<GlView>& views, const Bounds& scene, const Quaternion& toLight,
                      Vector2 boxMin) {
    constexpr float kFar = std::numeric_limits<float>::max();
    Vector2 lo(kFar, kFar), hi(-kFar, -kFar);
    for (const GlView& v : views)
        ForEachCornerOfViewIn(v.viewProj, scene, [&](Vector3 p) {
            Vector3 l = toLight * p;
            lo = Vector2(std::min(lo.x, l.x), std::min(lo.y, l.y));
            hi = Vector2(std::max(hi.x, l.x), std::max(hi.y, l.y));
        });
    // A lookup sits 3 cm off its surface (see the surface shader) and its filter reaches about
    // two texels round it.
    float margin = 0.03f + 2 * texel_;
    auto texels = [&](float from, float to, float origin, int& first, int& count) {
        float a = std::floor((from - margin - origin) / texel_), b = std::ceil((to + margin - origin) / texel_);
        first = static_cast<int>(std::clamp(a, 0.0f, static_cast<float>(size_)));
        count = static_cast<int>(std::clamp(b, 0.0f, static_cast<float>(size_))) - first;
    };
    if (lo.x > hi.x) return false;  // no view sees into the scene
    int x = 0, y = 0;
    texels(lo.x, hi.x, boxMin.x, x, width_);
    texels(lo.y, hi.y, boxMin.y, y, height_);
    if (width_ <= 0 || height_ <= 0) return false;
    fitMin_ = Vector2(boxMin.x + static_cast<float>(x) * texel_, boxMin.y + static_cast<float>(y) * texel_);
    return true;
}

bool GlShadowMap::Reaches(const Bounds& meshBounds, const Matrix4x4& model) const {
    // Lookups outside the drawn part find nothing; a lookup sits 3 cm off its surface and its
    // filter reaches about two texels round it.
    Bounds inLight = meshBounds.Transformed(matrix_ * model);
    Vector3 lo = inLight.min(), hi = inLight.max();
    float margin = (0.03f + 2 * texel_) * 2.0f / extent_;
    float right = -1 + 2.0f * static_cast<float>(width_) / static_cast<float>(size_);
    float top = -1 + 2.0f * static_cast<float>(height_) / static_cast<float>(size_);
    return hi.x > -1 - margin && lo.x < right + margin && hi.y > -1 - margin && lo.y < top + margin && lo.z < 1 + margin;
}

void GlShadowMap::DrawCasters(const std::vector<Draw>& draws, int& drawCalls) {
    glScissor(0, 0, width_, height_);
    instances_.Clear();
    Matrix4x4 model;
    for (const Draw& d : draws) {
        std::copy_n(d.model.begin(), 16, &model.m[0][0]);
        instances_.Add(model);
    }
    instances_.Upload();
    for (size_t first = 0, count = 0; first < draws.size(); first += count) {
        const Draw& d = draws[first];
        count = 1;
        while (first + count < draws.size() && draws[first + count].SameBatch(d)) ++count;
        GlMesh::Get(*d.mesh)->Bind();
        GlState::Enable(GL_CULL_FACE, !d.doubleSided);
        const SubMesh& sub = d.mesh->subMeshes()[static_cast<size_t>(d.subMesh)];
        instances_.Draw(sub.indexStart, sub.indexCount, first, count);
        ++drawCalls;
    }
}

}  // namespace sk::gl
