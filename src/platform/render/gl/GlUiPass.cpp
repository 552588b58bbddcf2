#include "platform/render/gl/GlUiPass.h"

#include <cstddef>
#include <vector>

#include "platform/render/Texture2D.h"
#include "platform/render/gl/GlContext.h"
#include "platform/render/gl/GlShaders.h"
#include "platform/render/gl/GlTexture.h"

namespace sk::gl {

GlUiPass::~GlUiPass() {
    if (!GlContext::Owns(generation_)) return;
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
}

bool GlUiPass::Init(const std::string& header, std::string& error) {
    if (!program_.Build(header, shaders::kUiVertex, shaders::kTexturedFragment, error)) return false;
    uScreen_ = program_.Uniform("uScreen");
    uFlipV_ = program_.Uniform("uFlipV");
    uTex_ = program_.Uniform("uTex");
    generation_ = GlContext::generation();
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    const GLsizei stride = sizeof(UiVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
    return true;
}

void GlUiPass::EnsureIndices(size_t quads) {
    if (quads <= indexQuads_) return;
    size_t n = 1024;
    while (n < quads) n *= 2;
    std::vector<uint32_t> idx(n * 6);
    for (uint32_t q = 0; q < n; ++q) {
        uint32_t v = q * 4;
        uint32_t* i = &idx[q * 6];
        i[0] = v, i[1] = v + 1, i[2] = v + 2, i[3] = v, i[4] = v + 2, i[5] = v + 3;
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)), idx.data(),
                 GL_STATIC_DRAW);
    indexQuads_ = n;
}

int GlUiPass::Draw(const UiDrawList& list, int screenWidth, int screenHeight) {
    if (list.empty()) return 0;
    const auto& verts = list.vertices();
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(UiVertex)), verts.data(),
                 GL_STREAM_DRAW);
    EnsureIndices(verts.size() / 4);

    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    glUniform2f(uScreen_, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    glUniform1i(uTex_, 0);
    int quads = 0;
    for (const UiBatch& b : list.batches()) {
        const Texture& tex = b.texture ? *b.texture : *Texture2D::white();
        bool flip = GlTexture::Bind(tex, 0);
        glUniform1f(uFlipV_, flip ? 1.0f : 0.0f);
        if (b.clipped) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(b.clip.x), static_cast<GLint>(b.clip.y),
                      static_cast<GLsizei>(b.clip.width + 0.5f), static_cast<GLsizei>(b.clip.height + 0.5f));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.quadCount * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<size_t>(b.firstQuad) * 6 * sizeof(uint32_t)));
        quads += static_cast<int>(b.quadCount);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    return quads;
}

}  // namespace sk::gl
