#pragma once
#include "platform/render/Renderer.h"

namespace sk {

// The headless renderer: counts frames, draws nothing, captures nothing.
class NullRenderer final : public Renderer {
public:
    void Render() override { ++framesDrawn_; }
    bool Capture(FrameImage&) override { return false; }
};

}  // namespace sk
