#pragma once
#include "platform/render/gl/GlApi.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "platform/render/gl/GlVertexArray.h"

namespace sk::gl {

// A vertex array of quads rebuilt every frame (interface, particles): four vertices a quad,
// drawn through a shared index list that grows as needed.
class GlQuadBuffer {
public:
    using Attribute = GlVertexArray::Attribute;

    void Init(GLsizei stride, std::initializer_list<Attribute> attributes);
    // Binds the array and uploads `quads` quads of vertices; Unbind when done drawing.
    void Upload(const void* vertices, size_t quads);
    void Unbind() const { GlState::BindVertexArray(0); }

private:
    void EnsureIndices(size_t quads);

    GLsizei stride_ = 0;
    GlVertexArray array_;
    size_t indexQuads_ = 0;
};

}  // namespace sk::gl
