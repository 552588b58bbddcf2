/*
 * Draws a UI list in one go: all vertices are uploaded once, then each batch draws its range of
 * quads with its own texture and clip. Init must have succeeded before Draw. Batches are blended
 * in list order with depth testing off, so later ones cover earlier ones.
 */
#include "platform/render/gl/GlUiPass.h"

#include <cstddef>

#include "platform/render/Texture2D.h"
#include "platform/render/gl/GlShaders.h"
#include "platform/render/gl/GlTexture.h"
#include "platform/render/gl/GlState.h"

namespace sk::gl {

bool GlUiPass::Init(const std::string& header, std::string& error) {
    if (!program_.Build(header, shaders::kUiVertex, shaders::kTexturedFragment, error)) return false;
    uScreen_ = program_.Uniform("uScreen");
    uFlipV_ = program_.Uniform("uFlipV");
    uTex_ = program_.Uniform("uTex");
    quads_.Init(sizeof(UiVertex), {{2, offsetof(UiVertex, position)}, {2, offsetof(UiVertex, uv)},
                                   {4, offsetof(UiVertex, color)}});
    return true;
}

int GlUiPass::Draw(const UiDrawList& list, int screenWidth, int screenHeight) {
    if (list.empty()) return 0;
    const auto& verts = list.vertices();
    quads_.Upload(verts.data(), verts.size() / 4);

    GlState::Enable(GL_DEPTH_TEST, false);
    GlState::DepthMask(false);
    GlState::Enable(GL_CULL_FACE, false);
    GlState::Enable(GL_BLEND, true);
    // Alpha has its own factors so that coverage adds up properly: alpha 0.5 over an empty target
    // leaves 0.5, where GL_SRC_ALPHA would leave 0.25.
    GlState::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    glUniform2f(uScreen_, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    glUniform1i(uTex_, 0);
    int quads = 0;
    for (const UiBatch& b : list.batches()) {
        // A batch without a texture samples white.
        const Texture& tex = b.texture ? *b.texture : *Texture2D::white();
        bool flip = GlTexture::Bind(tex, 0);
        glUniform1f(uFlipV_, flip ? 1.0f : 0.0f);
        if (b.clipped) {
            GlState::Enable(GL_SCISSOR_TEST, true);
            glScissor(static_cast<GLint>(b.clip.x), static_cast<GLint>(b.clip.y),
                      static_cast<GLsizei>(b.clip.width + 0.5f), static_cast<GLsizei>(b.clip.height + 0.5f));
        } else {
            GlState::Enable(GL_SCISSOR_TEST, false);
        }
        // Each quad is four vertices but six 32-bit indices, so a batch with firstQuad 3 starts at
        // byte 3 * 6 * 4 = 72.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.quadCount * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<size_t>(b.firstQuad) * 6 * sizeof(uint32_t)));
        quads += static_cast<int>(b.quadCount);
    }
    // The last batch may have left its clip on, which would cut whatever is drawn or cleared next.
    GlState::Enable(GL_SCISSOR_TEST, false);
    quads_.Unbind();
    return quads;
}

}  // namespace sk::gl
