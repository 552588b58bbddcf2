#pragma once
#include "platform/render/gl/GlApi.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "platform/render/gl/GlState.h"

namespace sk::gl {

// A vertex array over one buffer of interleaved float vertices and one index buffer.
class GlVertexArray {
public:
    struct Attribute {
        GLint components;  // floats
        size_t offset;     // bytes into the vertex
    };

    GlVertexArray() = default;
    GlVertexArray(const GlVertexArray&) = delete;
    GlVertexArray& operator=(const GlVertexArray&) = delete;
    ~GlVertexArray();

    // Creates the buffers and lays out attributes 0, 1, ... in the order given.
    void Init(GLsizei stride, std::initializer_list<Attribute> attributes);
    bool created() const { return vao_ != 0; }
    uint32_t generation() const { return generation_; }  // the context it was made in
    void Bind() const { GlState::BindVertexArray(vao_); }
    // Binds the array and its vertex buffer (not part of the array's state) for an upload.
    void BindBuffers() const {
        GlState::BindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    }

private:
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace sk::gl
