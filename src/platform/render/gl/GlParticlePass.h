#pragma once
#include <epoxy/gl.h>

#include <string>
#include <vector>

#include "platform/render/gl/GlProgram.h"

namespace sk::gl {

struct GlView;

// Camera-facing particle squares, built on the CPU each frame.
class GlParticlePass {
public:
    ~GlParticlePass();
    bool Init(const std::string& header, std::string& error);
    // Returns the number of particles drawn.
    int Draw(const GlView& view, int& drawCalls);

private:
    struct Vertex {
        float x, y, z, u, v, r, g, b, a;
    };
    void EnsureIndices(size_t quads);
    GlProgram program_;
    GLint uViewProj_ = -1, uFlipV_ = -1, uTex_ = -1;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    size_t indexQuads_ = 0;
    uint32_t generation_ = 0;
    std::vector<Vertex> vertices_;
};

}  // namespace sk::gl
