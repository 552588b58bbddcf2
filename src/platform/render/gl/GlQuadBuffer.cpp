/*
 * Streams quads of any vertex layout through one vertex array, with an index list that grows but
 * never shrinks.
 */
#include "platform/render/gl/GlQuadBuffer.h"

#include <vector>

namespace sk::gl {

void GlQuadBuffer::Init(GLsizei stride, std::initializer_list<Attribute> attributes) {
    stride_ = stride;
    array_.Init(stride, attributes);
}

void GlQuadBuffer::Upload(const void* vertices, size_t quads) {
    array_.BindBuffers();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads * 4 * static_cast<size_t>(stride_)), vertices,
                 GL_STREAM_DRAW);
    // Comes after BindBuffers because new indices go to the element buffer bound there.
    EnsureIndices(quads);
}

void GlQuadBuffer::EnsureIndices(size_t quads) {
    if (quads <= indexQuads_) return;
    // Capacity doubles from 1024, so 1500 quads make room for 2048. Quad 2 becomes triangles 8, 9,
    // 10 and 8, 10, 11.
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
