#include "platform/render/gl/GlViewTarget.h"

#include <algorithm>
#include <cmath>

#include "platform/render/gl/GlContext.h"
#include "platform/render/gl/GlState.h"
#include "platform/render/gl/GlTexture.h"

namespace sk::gl {
namespace {

// One triangle over the whole screen, its corners from the vertex number (no vertex buffer).
constexpr const char* kStretchVertex = R"(
out vec2 vUV;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUV = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";
constexpr const char* kStretchFragment = R"(
in vec2 vUV;
uniform sampler2D uView;
out vec4 fragColor;
void main() { fragColor = texture(uView, vUV); }
)";

}  // namespace

GlViewTarget::~GlViewTarget() {
    if (GlContext::Owns(arrayGeneration_)) {
        GlState::Deleted(0, emptyArray_);
        glDeleteVertexArrays(1, &emptyArray_);
    }
}

bool GlViewTarget::Init(const std::string& shaderHeader, std::string& error) {
    if (!stretch_.Build(shaderHeader, kStretchVertex, kStretchFragment, error)) return false;
    stretch_.Use();
    glUniform1i(stretch_.Uniform("uView"), 0);
    glGenVertexArrays(1, &emptyArray_);
    arrayGeneration_ = GlContext::generation();
    return true;
}

void GlViewTarget::Begin(int screenWidth, int screenHeight, float scale) {
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    scale = std::clamp(std::isfinite(scale) ? scale : 1.0f, 0.25f, 1.0f);
    int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(screenWidth) * scale)));
    int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(screenHeight) * scale)));
    offscreen_ = w < screenWidth || h < screenHeight;
    if (offscreen_ && (!view_ || w != askedWidth_ || h != askedHeight_)) {
        if (view_) view_->Resize(w, h);  // the texture recreates its buffers when next bound
        else view_ = std::make_unique<RenderTexture>(w, h);
        askedWidth_ = w;
        askedHeight_ = h;
    }
    width_ = offscreen_ ? view_->width() : screenWidth;
    height_ = offscreen_ ? view_->height() : screenHeight;
    Bind();
}

void GlViewTarget::Bind() const {
    if (offscreen_) GlTexture::BindTarget(*view_);
    else glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlViewTarget::Present() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!offscreen_) return;
    // A drawn triangle rather than a blit: software GL shares a draw between its threads.
    glViewport(0, 0, screenWidth_, screenHeight_);
    GlState::Enable(GL_SCISSOR_TEST, false);
    GlState::Enable(GL_DEPTH_TEST, false);
    GlState::Enable(GL_BLEND, false);
    GlState::Enable(GL_CULL_FACE, false);
    stretch_.Use();
    GlState::BindVertexArray(emptyArray_);
    GlTexture::Bind(*view_, 0);  // sampled as GL stores it: the triangle's v runs up too
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace sk::gl
