#include "platform/render/gl/GlQuadBuffer.h"

#include <vector>

#include "platform/render/gl/GlContext.h"

namespace sk::gl {

GlQuadBuffer::~GlQuadBuffer() {
    if (!vao_ || !GlContext::Owns(generation_)) return;
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
}

void GlQuadBuffer::Init(GLsizei stride, std::initializer_list<Attribute> attributes) {
    stride_ = stride;
    generation_ = GlContext::generation();
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    GLuint index = 0;
    for (const Attribute& a : attributes) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, a.components, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(a.offset));
        ++index;
    }
    glBindVertexArray(0);
}

void GlQuadBuffer::Upload(const void* vertices, size_t quads) {
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads * 4 * static_cast<size_t>(stride_)), vertices,
                 GL_STREAM_DRAW);
    EnsureIndices(quads);
}

void GlQuadBuffer::EnsureIndices(size_t quads) {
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

}  // namespace sk::gl
