/*
 * Packs 36 floats per instance into a CPU array, copies them to a GL buffer and draws from it with
 * attributes that advance per instance. Add the instances, Upload, then Draw; what is added after
 * an Upload is not in the buffer until the next one.
 */
#include "platform/render/gl/GlInstances.h"

#include <algorithm>

#include "platform/render/Material.h"
#include "platform/render/gl/GlContext.h"
#include "platform/render/gl/GlView.h"

namespace sk::gl {

GlInstances::~GlInstances() {
    if (buffer_ && GlContext::Owns(generation_)) glDeleteBuffers(1, &buffer_);
}

void GlInstances::Add(const Matrix4x4& model, const Material* look) {
    size_t at = data_.size();
    data_.resize(at + kFloats);
    float* d = &data_[at];
    std::copy_n(model.data(), 16, d);
    NormalMatrix(model, d + 16);
    // resize has zeroed the new floats, so without a look the last 11 stay 0.
    if (!look) return;
    const Material& m = *look;
    // The order must match offsets 25, 29 and 33 in Attach.
    const float tail[] = {m.color.r, m.color.g, m.color.b, m.color.a, m.emission.r, m.emission.g, m.emission.b,
                          m.smoothness, m.rim.r, m.rim.g, m.rim.b};
    std::copy_n(tail, 11, d + 25);
}

void GlInstances::Upload() {
    // A name from another context is dropped without deleting it, since here that number may
    // belong to a different buffer.
    if (!buffer_ || !GlContext::Owns(generation_)) {
        glGenBuffers(1, &buffer_);
        generation_ = GlContext::generation();
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data_.size() * sizeof(float)), data_.data(), GL_STREAM_DRAW);
}

void GlInstances::Attach(size_t first) const {
    // Location, floats, offset in floats.
    static constexpr struct {
        GLuint location;
        GLint size;
        size_t offset;
    } kAttributes[] = {{5, 4, 0},  {6, 4, 4},  {7, 4, 8},  {8, 4, 12}, {9, 3, 16},  {10, 3, 19},
                       {11, 3, 22}, {12, 4, 25}, {13, 4, 29}, {14, 3, 33}};
    constexpr GLsizei stride = kFloats * sizeof(float);
    // The starting instance goes into the pointers: first = 10 gives 10 * 144 = 1440 bytes, and
    // the colour starts at 1440 + 100.
    size_t base = first * stride;
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    for (const auto& a : kAttributes) {
        glEnableVertexAttribArray(a.location);
        glVertexAttribPointer(a.location, a.size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + a.offset * sizeof(float)));
        glVertexAttribDivisor(a.location, 1);
    }
}

void GlInstances::Draw(uint32_t indexStart, uint32_t indexCount, size_t first, size_t count) const {
    Attach(first);
    // The index offset is in bytes: indexStart 6 becomes 24.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(static_cast<size_t>(indexStart) * sizeof(uint32_t)),
                            static_cast<GLsizei>(count));
}

}  // namespace sk::gl
