#pragma once
#include <epoxy/gl.h>

#include <string>

#include "platform/render/UiDrawList.h"
#include "platform/render/gl/GlProgram.h"

namespace sk::gl {

// Draws the interface's quads over the finished 3D picture, batch by batch.
class GlUiPass {
public:
    ~GlUiPass();
    bool Init(const std::string& header, std::string& error);
    // Returns the number of quads drawn.
    int Draw(const UiDrawList& list, int screenWidth, int screenHeight);

private:
    void EnsureIndices(size_t quads);
    GlProgram program_;
    GLint uScreen_ = -1, uFlipV_ = -1, uTex_ = -1;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    size_t indexQuads_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace sk::gl
