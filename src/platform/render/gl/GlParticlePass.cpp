/*
 * Draws particle systems as squares turned to the camera, with one draw call per system. Init
 * builds the shader program and describes the vertex layout; Draw then runs per view. It picks and
 * sorts the visible systems, sorts the particles inside the blended ones, writes four corners per
 * particle into a reused vertex list and uploads that. Depth writing is switched back on before
 * Draw returns.
 */
#include "platform/render/gl/GlParticlePass.h"

#include <algorithm>
#include <cstddef>

#include "platform/anim/ParticleSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/SmallSort.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/render/gl/GlShaders.h"
#include "platform/render/gl/GlState.h"
#include "platform/render/gl/GlTexture.h"
#include "platform/render/gl/GlView.h"

namespace sk::gl {

bool GlParticlePass::Init(const std::string& header, std::string& error) {
    if (!program_.Build(header, shaders::kParticleVertex, shaders::kTexturedFragment, error)) return false;
    uViewProj_ = program_.Uniform("uViewProj");
    uFlipV_ = program_.Uniform("uFlipV");
    uTex_ = program_.Uniform("uTex");
    quads_.Init(sizeof(Vertex), {{3, offsetof(Vertex, x)}, {2, offsetof(Vertex, u)}, {4, offsetof(Vertex, r)}});
    return true;
}

int GlParticlePass::Draw(const GlView& view, int& drawCalls) {
    struct Run {
        ParticleSystem* system;
        const Material* material;
        float distance;
    };
    std::vector<Run> runs;
    for (ParticleSystem* ps : ParticleSystem::all()) {
        if (ps->particles().empty() || !view.Draws(ps->gameObject()->layer())) continue;
        auto* pr = ps->GetComponent<ParticleSystemRenderer>();
        if (pr && !pr->enabled()) continue;
        // A system without a renderer or material is still drawn: alpha-blended, with a white tint
        // and the default texture.
        const Material* mat = pr && pr->material ? pr->material.get() : nullptr;
        // Depth along the view direction, not straight-line distance, so systems side by side at
        // one depth compare equal.
        float d = Vector3::Dot(ps->transform()->position() - view.position, view.forward);
        runs.push_back({ps, mat, d});
    }
    if (runs.empty()) return 0;
    // Alpha-blended systems far to near, then the additive ones (their order does not matter).
    StableSortSmall(runs.begin(), runs.end(), [](const Run& a, const Run& b) {
        bool addA = a.material && a.material->additive, addB = b.material && b.material->additive;
        // When just one of the two is additive, a goes first if b is that one.
        if (addA != addB) return addB;
        return a.distance > b.distance;
    });

    GlState::Enable(GL_DEPTH_TEST, true);
    // Particles are tested against the depth of the opaque surfaces but write none, or a near
    // square would cut holes in whatever is blended behind it later.
    GlState::DepthMask(false);
    GlState::Enable(GL_CULL_FACE, false);
    GlState::Enable(GL_BLEND, true);
    program_.Use();
    glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, view.viewProj.data());
    glUniform1i(uTex_, 0);

    int drawn = 0;
    std::vector<std::pair<float, size_t>> order;
    for (const Run& run : runs) {
        const auto& ps = run.system->particles();
        bool additive = run.material && run.material->additive;
        order.clear();
        for (size_t i = 0; i < ps.size(); ++i) {
            Vector3 p = run.system->WorldPosition(ps[i]);
            order.emplace_back(Vector3::Dot(p - view.position, view.forward), i);
        }
        // Blending depends on the order and adding does not, so additive systems save the sort.
        if (!additive) std::sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first > b.first; });
        Color tint = run.material ? run.material->color : Color::white;
        vertices_.clear();
        for (auto& [depth, i] : order) {
            const Particle& p = ps[i];
            Vector3 c = run.system->WorldPosition(p);
            // Half the size each way: a size of 2 reaches 1 to either side of the centre.
            Vector3 r = view.right * (p.size * 0.5f), u = view.up * (p.size * 0.5f);
            Color col = p.color * tint;
            const Vector3 corners[4] = {c - r - u, c + r - u, c + r + u, c - r + u};
            const float uvs[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
            for (int k = 0; k < 4; ++k)
                vertices_.push_back({corners[k].x, corners[k].y, corners[k].z, uvs[k][0], uvs[k][1], col.r, col.g,
                                     col.b, col.a});
        }
        const Texture& tex = run.material && run.material->mainTexture ? *run.material->mainTexture
                                                                         : *ParticleSystemRenderer::defaultTexture();
        glUniform1f(uFlipV_, GlTexture::Bind(tex, 0) ? 1.0f : 0.0f);
        if (additive) GlState::BlendFunc(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else GlState::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Four vertices and six indices make a quad: 3 particles are 12 vertices and 18 indices.
        quads_.Upload(vertices_.data(), vertices_.size() / 4);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(order.size() * 6), GL_UNSIGNED_INT, nullptr);
        ++drawCalls;
        drawn += static_cast<int>(order.size());
    }
    quads_.Unbind();
    GlState::DepthMask(true);
    return drawn;
}

}  // namespace sk::gl
