#pragma once
#include <memory>
#include <string>

#include "platform/render/Texture.h"

namespace sk {

// A texture a camera draws into (its target texture) and the interface shows. Made in code or
// loaded from a JSON asset {"width": 512, "height": 512} so a camera and an image can share it:
// Resources::Load<RenderTexture>("RenderTextures/ModelView").
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height);
    // New size; the backend recreates its buffers on the next frame.
    void Resize(int width, int height);
    uint32_t revision() const { return revision_; }

    static std::shared_ptr<RenderTexture> LoadFile(const std::string& file);

private:
    uint32_t revision_ = 1;
};

}  // namespace sk
