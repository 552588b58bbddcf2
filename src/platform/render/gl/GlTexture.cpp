/*
 * Mirrors engine textures in GL objects, made on first use and refreshed when the texture's
 * revision differs from the one last sent. Bind and BindTarget are the ways in: both get the GL
 * object through Of, then Bind uploads a Texture2D's pixels or allocates a render texture, while
 * BindTarget allocates if needed and leaves the framebuffer bound. Upload, Allocate and
 * ApplySampling act on whatever texture is bound to the active unit, so the callers bind tex_
 * first.
 */
#include "platform/render/gl/GlTexture.h"

#include <cstring>
#include <vector>

#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/render/gl/GlContext.h"

namespace sk::gl {

GlTexture::~GlTexture() {
    // GL names mean something only in the context that made them; in another one the same numbers
    // could belong to other objects, so they are left alone.
    if (!GlContext::Owns(generation_)) return;
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    if (tex_) glDeleteTextures(1, &tex_);
}

GlTexture* GlTexture::Of(const Texture& texture) {
    auto* gt = dynamic_cast<GlTexture*>(texture.gpu());
    // An object from a context no longer owned is replaced, not repaired: the new one starts with
    // size 0 and format -1, which forces a full upload.
    if (!gt || !GlContext::Owns(gt->generation_)) {
        auto made = std::make_unique<GlTexture>();
        gt = made.get();
        gt->generation_ = GlContext::generation();
        glGenTextures(1, &gt->tex_);
        texture.SetGpu(std::move(made));
    }
    return gt;
}

void GlTexture::ApplySampling(const Texture& texture) {
    // Whether there are mipmaps is part of the key because it changes the minifying filter: filter
    // value 1 gives 2 without mipmaps and 3 with them. The starting -1 makes the first call set
    // everything.
    int filter = static_cast<int>(texture.filterMode) * 2 + (mipmaps_ ? 1 : 0);
    int wrap = static_cast<int>(texture.wrapMode);
    if (filter == filter_ && wrap == wrap_) return;
    GLint f = texture.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint w = texture.wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    GLint minF = !mipmaps_ ? f : (texture.filterMode == FilterMode::Point ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minF);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
    filter_ = filter;
    wrap_ = wrap;
}

void GlTexture::Upload(const Texture2D& texture) {
    // Rows are packed without padding. With GL's default alignment of 4, a one-byte image 5 pixels
    // wide would be read as if its rows were 8 bytes long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    bool alpha = texture.format() == TextureFormat::Alpha8;
    int format = static_cast<int>(texture.format());
    // One-channel images draw as white with that alpha: swizzled where the API has swizzles.
    bool red = alpha && kTextureSwizzle;
    // A partial update is possible only while the GPU copy has the same size and format; otherwise
    // the whole image is sent and the storage made anew.
    bool sameShape = width_ == texture.width() && height_ == texture.height() && format_ == format;
    // A glyph atlas changes a few glyphs at a time: only that part goes to the GPU again.
    Texture2D::Region part = sameShape ? texture.ChangedSince(revision_) : Texture2D::Region{0, 0, texture.width(), texture.height()};
    int bpp = texture.bytesPerPixel();
    std::vector<uint8_t> packed;
    const uint8_t* pixels = texture.pixels().data();
    bool whole = part.x == 0 && part.y == 0 && part.w == texture.width() && part.h == texture.height();
    // GL gets the texture's own pixels when they can go as they are. A copy is needed to cut a
    // region out of wider rows, or to widen alpha to RGBA where there is no swizzle.
    if (!whole || (alpha && !kTextureSwizzle)) {
        int out = alpha && !kTextureSwizzle ? 4 : bpp;
        // Filling with 255 makes the widened pixels white, so the loop below writes only every
        // fourth byte: alpha 128 becomes 255, 255, 255, 128.
        packed.assign(static_cast<size_t>(part.w) * part.h * out, 255);
        for (int row = 0; row < part.h; ++row) {
            // Source rows keep the full image width while the copy's rows are only part.w wide. In
            // a one-byte atlas 256 wide, a part at x 10, y 4 starts at byte 4 * 256 + 10 = 1034.
            const uint8_t* src = pixels + (static_cast<size_t>(part.y + row) * texture.width() + part.x) * bpp;
            uint8_t* dst = packed.data() + static_cast<size_t>(row) * part.w * out;
            if (out == bpp) std::memcpy(dst, src, static_cast<size_t>(part.w) * bpp);
            else
                for (int i = 0; i < part.w; ++i) dst[i * 4 + 3] = src[i];
        }
        pixels = packed.data();
    }
    if (!sameShape) {
        glTexImage2D(GL_TEXTURE_2D, 0, red ? GL_R8 : GL_RGBA8, texture.width(), texture.height(), 0,
                     red ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        if (kTextureSwizzle) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, alpha ? GL_ONE : GL_RED);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, alpha ? GL_ONE : GL_GREEN);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, alpha ? GL_ONE : GL_BLUE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, alpha ? GL_RED : GL_ALPHA);
        }
        width_ = texture.width();
        height_ = texture.height();
        format_ = format;
    } else if (part.w > 0 && part.h > 0) {
        // Texture2D rows run from the top, as GL's sub-image rows do here (the texture is uploaded
        // the same way whole), so the region's y is GL's y.
        glTexSubImage2D(GL_TEXTURE_2D, 0, part.x, part.y, part.w, part.h, red ? GL_RED : GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels);
    }
    // Images shown smaller than their size (sprites on a small screen, textures far away) need
    // mipmaps; glyph atlases change often and are drawn at their size.
    mipmaps_ = !alpha;
    // An upload writes level 0 only, so the smaller levels are made again after every change,
    // partial ones included.
    if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
    revision_ = texture.revision();
}

// Needs tex_ bound to the active unit, and leaves fbo_ as the bound framebuffer. The framebuffer
// and depth names are made once and reused at later sizes; the null pixels reserve storage without
// defining its contents.
void GlTexture::Allocate(const RenderTexture& texture) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    if (!fbo_) {
        glGenFramebuffers(1, &fbo_);
        glGenRenderbuffers(1, &depth_);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, texture.width(), texture.height());
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    width_ = texture.width();
    height_ = texture.height();
    revision_ = texture.revision();
}

bool GlTexture::Bind(const Texture& texture, int unit) {
    GlTexture* gt = Of(texture);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, gt->tex_);
    if (auto* t2 = dynamic_cast<const Texture2D*>(&texture)) {
        // Upload comes before ApplySampling because it sets mipmaps_, on which the minifying
        // filter depends.
        if (gt->revision_ != t2->revision()) gt->Upload(*t2);
        gt->ApplySampling(texture);
        return false;
    }
    gt->ApplySampling(texture);
    if (auto* rt = dynamic_cast<const RenderTexture*>(&texture)) {
        if (gt->revision_ != rt->revision()) {
            GLint current = 0;  // allocating binds the texture's framebuffer: keep the one in use
            glGetIntegerv(GL_FRAMEBUFFER_BINDING, &current);
            gt->Allocate(*rt);
            glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(current));
        }
        return true;
    }
    return false;
}

void GlTexture::BindTarget(const RenderTexture& target) {
    GlTexture* gt = Of(target);
    // Unit 0's texture is replaced only when storage must be made; an unchanged target just has
    // its framebuffer bound.
    if (gt->revision_ != target.revision()) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, gt->tex_);
        gt->ApplySampling(target);
        gt->Allocate(target);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, gt->fbo_);
}

}  // namespace sk::gl
