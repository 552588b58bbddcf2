#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/math/Color.h"

namespace sk {

class Window;

// The pixels of a drawn frame: RGBA, rows from the top.
struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    // A pixel in screen coordinates (origin bottom-left, as Camera::WorldToScreenPoint gives);
    // clear outside the image.
    Color GetPixel(int x, int y) const;
    bool SavePng(const std::string& path) const;  // logs a failure
};

struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;
    int triangles = 0;
    int uiQuads = 0;
};

// Draws the scene each frame: every enabled camera from low depth to high (into its target
// texture or the screen), then the interface (UiDrawList). The app picks one and adds it to the
// engine: Engine::AddSystem(renderer.get()).
class Renderer : public EngineSystem {
public:
    // OpenGL in the window's context; null with a log line when its shaders cannot be built.
    static std::unique_ptr<Renderer> CreateGl(Window& window);
    // Draws nothing (headless runs); cameras, projections and ray casts work the same.
    static std::unique_ptr<Renderer> CreateNull();

    // Draws one frame now (the engine does it after LateUpdate).
    virtual void Render() = 0;
    // The last frame drawn; false when there is none.
    virtual bool Capture(FrameImage& out) = 0;
    // Blocks until everything asked of the GPU is drawn (benchmarks, timing a frame).
    virtual void WaitIdle() {}
    // The last frame drawn, as a PNG file; false (with a log line) when there is none.
    bool SaveScreenshot(const std::string& path);
    const RenderStats& stats() const { return stats_; }
    int framesDrawn() const { return framesDrawn_; }

    void OnRender() override { Render(); }

protected:
    RenderStats stats_;
    int framesDrawn_ = 0;
};

}  // namespace sk
