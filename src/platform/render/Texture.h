#pragma once
#include <memory>

namespace sk {

enum class TextureFormat { RGBA32, Alpha8 };
enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Clamp, Repeat };

// What a backend keeps for a texture or mesh (GPU objects). Owned by the asset, freed with it.
class GpuResource {
public:
    virtual ~GpuResource() = default;
};

// Texture coordinates everywhere: u to the right, v downwards, (0, 0) the top-left corner of the
// image as it is stored and seen (the first row of a PNG). Render textures follow the same rule.
class Texture {
public:
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;

    // Backend side.
    GpuResource* gpu() const { return gpu_.get(); }
    void SetGpu(std::unique_ptr<GpuResource> gpu) const { gpu_ = std::move(gpu); }

protected:
    Texture() = default;
    int width_ = 0;
    int height_ = 0;

private:
    mutable std::unique_ptr<GpuResource> gpu_;
};

}  // namespace sk
