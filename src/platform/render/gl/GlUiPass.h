#pragma once
#include "platform/render/gl/GlApi.h"

#include <string>

#include "platform/render/UiDrawList.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlQuadBuffer.h"

namespace sk::gl {

// Draws the interface's quads over the finished 3D picture, batch by batch.
class GlUiPass {
public:
    bool Init(const std::string& header, std::string& error);
    // Returns the number of quads drawn.
    int Draw(const UiDrawList& list, int screenWidth, int screenHeight);

private:
    GlProgram program_;
    GLint uScreen_ = -1, uFlipV_ = -1, uTex_ = -1;
    GlQuadBuffer quads_;
};

}  // namespace sk::gl
