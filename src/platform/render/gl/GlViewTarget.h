#pragma once
#include "platform/render/gl/GlApi.h"

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/RenderTexture.h"
#include "platform/render/gl/GlProgram.h"

namespace sk::gl {

// Where the screen's cameras draw. At scale 1 that is the screen itself; below it, a render
// texture of that share of the screen's pixels, stretched onto the screen before the interface
// is drawn over it at the screen's own size. Filling pixels is what costs on a phone's screen:
// the 3D view can go coarser while the text stays sharp.
class GlViewTarget {
public:
    GlViewTarget() = default;
    GlViewTarget(const GlViewTarget&) = delete;
    GlViewTarget& operator=(const GlViewTarget&) = delete;
    ~GlViewTarget();
    // The stretching program; false with the compiler's message in `error`.
    bool Init(const std::string& shaderHeader, std::string& error);

    // Sizes the target for a frame on a screen of that size, at `scale` of its pixels (clamped
    // to 0.25..1), and binds it.
    void Begin(int screenWidth, int screenHeight, float scale);
    // Binds it again (after a camera drew into a texture).
    void Bind() const;
    int width() const { return width_; }
    int height() const { return height_; }
    // Stretches the view onto the screen and binds the screen (nothing to stretch at scale 1).
    void Present() const;

private:
    GlProgram stretch_;
    GLuint emptyArray_ = 0;
    uint32_t arrayGeneration_ = 0;
    std::unique_ptr<RenderTexture> view_;  // made the first time the view is drawn smaller
    int askedWidth_ = 0, askedHeight_ = 0;  // its size as asked (a render texture caps its own)
    int width_ = 0, height_ = 0;
    int screenWidth_ = 0, screenHeight_ = 0;
    bool offscreen_ = false;
};

}  // namespace sk::gl
