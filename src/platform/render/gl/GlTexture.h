#pragma once
#include "platform/render/gl/GlApi.h"

#include <cstdint>

#include "platform/render/Texture.h"

namespace sk {
class Texture2D;
class RenderTexture;
}

namespace sk::gl {

// A texture object, and for render textures the framebuffer that draws into it.
class GlTexture final : public GpuResource {
public:
    ~GlTexture() override;
    // Binds `texture` (uploaded or recreated if it changed) to a texture unit. Returns whether
    // its rows are stored bottom-up (render textures), so v must be turned over to sample it.
    static bool Bind(const Texture& texture, int unit);
    // Makes `target` the framebuffer to draw into; its size is the texture's.
    static void BindTarget(const RenderTexture& target);

private:
    static GlTexture* Of(const Texture& texture);
    void Upload(const Texture2D& texture);
    void Allocate(const RenderTexture& texture);
    void ApplySampling(const Texture& texture);

    GLuint tex_ = 0;
    GLuint fbo_ = 0;
    GLuint depth_ = 0;
    uint32_t revision_ = 0;
    uint32_t generation_ = 0;
    int filter_ = -1, wrap_ = -1;
    bool mipmaps_ = false;
    int width_ = 0, height_ = 0, format_ = -1;
};

}  // namespace sk::gl
