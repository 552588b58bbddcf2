#pragma once
#include <epoxy/gl.h>

#include <cstdint>

#include "platform/render/Texture.h"

namespace sk {
class Mesh;
}

namespace sk::gl {

// A mesh's buffers: position, normal, uv and a smoothed normal (for outlines) per vertex.
class GlMesh final : public GpuResource {
public:
    ~GlMesh() override;
    // The buffers of `mesh`, uploaded now if it changed since the last upload.
    static GlMesh* Get(const Mesh& mesh);
    void Bind() const { glBindVertexArray(vao_); }

private:
    void Upload(const Mesh& mesh);
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    uint32_t revision_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace sk::gl
