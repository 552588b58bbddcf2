#pragma once
#include "platform/render/gl/GlApi.h"

#include <cstdint>

#include "platform/render/Texture.h"
#include "platform/render/gl/GlVertexArray.h"

namespace sk {
class Mesh;
}

namespace sk::gl {

// A mesh's buffers: position, normal, uv and a smoothed normal (for outlines) per vertex.
class GlMesh final : public GpuResource {
public:
    // The buffers of `mesh`, uploaded now if it changed since the last upload.
    static GlMesh* Get(const Mesh& mesh);
    void Bind() const { array_.Bind(); }

private:
    void Upload(const Mesh& mesh);
    GlVertexArray array_;
    uint32_t revision_ = 0;
};

}  // namespace sk::gl
