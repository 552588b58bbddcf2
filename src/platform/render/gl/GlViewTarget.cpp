#include "platform/render/gl/GlViewTarget.h"

#include <algorithm>
#include <cmath>

#include "platform/render/gl/GlContext.h"
#include "platform/render/gl/GlState.h"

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
    Release();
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

void GlViewTarget::Release() {
    if (GlContext::Owns(generation_)) {
        glDeleteFramebuffers(1, &fbo_);
        glDeleteTextures(1, &color_);
        glDeleteRenderbuffers(1, &depth_);
    }
    fbo_ = color_ = depth_ = 0;
    generation_ = 0;
    width_ = height_ = 0;
}

void GlViewTarget::Begin(int screenWidth, int screenHeight, float scale) {
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    scale = std::clamp(std::isfinite(scale) ? scale : 1.0f, 0.25f, 1.0f);
    int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(screenWidth) * scale)));
    int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(screenHeight) * scale)));
    offscreen_ = w < screenWidth || h < screenHeight;
    if (!offscreen_) {
        width_ = screenWidth;
        height_ = screenHeight;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    if (!GlContext::Owns(generation_) || w != width_ || h != height_) {
        Release();
        generation_ = GlContext::generation();
        width_ = w;
        height_ = h;
        glGenFramebuffers(1, &fbo_);
        glGenTextures(1, &color_);
        glGenRenderbuffers(1, &depth_);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, color_);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, w, h);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);  // stencil: outlines
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    Bind();
}

void GlViewTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, offscreen_ ? fbo_ : 0); }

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
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace sk::gl
