#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace sk {

enum class GraphicsApi { Auto, Desktop, Es };

struct WindowOptions {
    std::string title = "Skitter";
    int width = 405;   // portrait by default
    int height = 720;
    bool resizable = true;
    bool vsync = true;
    bool hidden = false;              // no visible window (tests, screenshots, benchmarks)
    GraphicsApi api = GraphicsApi::Auto;  // Auto: OpenGL 3.3 core, else OpenGL ES 3.0 (SKITTER_GL=es: ES first)
};

// The desktop window with its OpenGL context. With no display at all (no DISPLAY or
// WAYLAND_DISPLAY) it uses SDL's offscreen driver, so screenshots and tests draw the same way.
class Window {
public:
    // Null, with one log line, when no window or GL context can be made.
    static std::unique_ptr<Window> Create(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Every SDL event goes to the sink as a pointer to its SDL_Event (the input backend reads it).
    void SetEventSink(std::function<void(const void* sdlEvent)> sink);
    // Handles pending events: each goes to the sink; a quit request calls Engine::Quit and a
    // size change updates Screen. Call once per frame, before Engine::Tick.
    void PumpEvents();
    bool quitRequested() const { return quitRequested_; }

    // Shows the frame drawn.
    void SwapBuffers();
    // Ends a frame that is not shown (a screenshot run keeps it in the back buffer) and waits
    // until the one before it is drawn. Frames neither shown nor waited for pile up in Mesa's
    // queue: memory grew by about a megabyte a frame.
    void FinishFrame();
    // Makes this window's GL context the current one (the renderer does before drawing).
    void MakeCurrent();
    // Resizes the window (and Screen) in window units.
    void SetSize(int width, int height);
    // Drawable size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    bool gles() const { return gles_; }
    bool offscreen() const { return offscreen_; }
    const std::string& glVersion() const { return glVersion_; }
    // The GLSL version line (and precision) that this context compiles.
    std::string shaderHeader() const;

    void* sdlWindow() const { return window_; }
    void* glContext() const { return context_; }

private:
    Window() = default;
    void RefreshSize();
    void KeepOnDisplay();

    void* window_ = nullptr;
    void* context_ = nullptr;
    uint32_t contextId_ = 0;
    std::function<void(const void*)> sink_;
    int width_ = 0;
    int height_ = 0;
    bool gles_ = false;
    bool offscreen_ = false;
    bool quitRequested_ = false;
    void* inFlight_ = nullptr;  // the fence of the last unshown frame
    std::string glVersion_;
};

}  // namespace sk
