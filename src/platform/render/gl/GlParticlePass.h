#pragma once
#include "platform/render/gl/GlApi.h"

#include <string>
#include <vector>

#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlQuadBuffer.h"

namespace sk::gl {

struct GlView;

// Camera-facing particle squares, built on the CPU each frame.
class GlParticlePass {
public:
    bool Init(const std::string& header, std::string& error);
    // Returns the number of particles drawn.
    int Draw(const GlView& view, int& drawCalls);

private:
    struct Vertex {
        float x, y, z, u, v, r, g, b, a;
    };
    GlProgram program_;
    GLint uViewProj_ = -1, uFlipV_ = -1, uTex_ = -1;
    GlQuadBuffer quads_;
    std::vector<Vertex> vertices_;
};

}  // namespace sk::gl
