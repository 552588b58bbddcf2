#include "platform/render/gl/GlViewTarget.h"

#include <algorithm>
#include <cmath>

#include "platform/render/gl/GlContext.h"
#include "platform/render/gl/GlState.h"

namespace sk::gl {

GlViewTarget::~GlViewTarget() { Release(); }

void GlViewTarget::Release() {
    if (GlContext::Owns(generation_)) {
        glDeleteFramebuffers(1, &fbo_);
        glDeleteRenderbuffers(1, &color_);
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
        glGenRenderbuffers(1, &color_);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, color_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);  // stencil: outlines
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    Bind();
}

void GlViewTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, offscreen_ ? fbo_ : 0); }

void GlViewTarget::Present() const {
    if (offscreen_) {
        GlState::Enable(GL_SCISSOR_TEST, false);  // a blit is clipped by the scissor
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, screenWidth_, screenHeight_, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace sk::gl
