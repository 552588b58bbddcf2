/*
 * Makes a vertex array with its vertex and index buffers, and deletes them only while the context
 * they came from is still owned.
 */
#include "platform/render/gl/GlVertexArray.h"

#include "platform/render/gl/GlContext.h"

namespace sk::gl {

GlVertexArray::~GlVertexArray() {
    if (!vao_ || !GlContext::Owns(generation_)) return;
    GlState::Deleted(0, vao_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
}

void GlVertexArray::Init(GLsizei stride, std::initializer_list<Attribute> attributes) {
    generation_ = GlContext::generation();
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    GlState::BindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The index buffer binding is stored in the vertex array, so it must be made while vao_ is
    // bound; each attribute likewise remembers the vertex buffer bound at its call.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    GLuint index = 0;
    for (const Attribute& a : attributes) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, a.components, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(a.offset));
        ++index;
    }
    GlState::BindVertexArray(0);
}

}  // namespace sk::gl
