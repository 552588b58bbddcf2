#include "platform/render/Window.h"

#include <SDL.h>
#include "platform/render/gl/GlApi.h"

#include <algorithm>
#include <cstdlib>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Text.h"
#include "platform/input/Screen.h"
#include "platform/render/gl/GlContext.h"

namespace sk {
namespace {

#ifdef __EMSCRIPTEN__
constexpr bool kWebGl = true;  // the browser's canvas: WebGL 2, which is OpenGL ES 3.0
#else
constexpr bool kWebGl = false;
#endif

// GL drivers, software GL above all, free and take again megabytes of command memory every
// frame. glibc would give the freed top of its heap back to the system each time and fault it
// in anew the next frame (a quarter of a frame of the room bench); the game keeps it instead.
void KeepFreedMemory() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
}

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wl && *wl);
}

void RequestContext(bool es) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // outlines
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options) {
    KeepFreedMemory();
    bool offscreen = false;
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!kWebGl && !(driver && *driver) && !HasDisplay()) {
        // No display: draw into SDL's offscreen surfaces (EGL on Mesa), same renderer.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        driver = "offscreen";
    }
    offscreen = driver && std::string(driver) == "offscreen";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogError(Concat("Window: SDL video cannot start: ", SDL_GetError()));
        return nullptr;
    }

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    int w = options.width > 0 ? options.width : 405;
    int h = options.height > 0 ? options.height : 720;

    std::unique_ptr<Window> win(new Window());
    win->offscreen_ = offscreen;
    std::string failures;
    // SKITTER_GL=es makes Auto try ES first (to check the ES shaders on a desktop).
    const char* prefer = std::getenv("SKITTER_GL");
    bool esFirst = kWebGl || options.api == GraphicsApi::Es || (options.api == GraphicsApi::Auto && prefer && std::string(prefer) == "es");
    std::vector<bool> apis;  // true: ES
    if (options.api != GraphicsApi::Desktop) apis.push_back(true);
    if (options.api != GraphicsApi::Es && !kWebGl) apis.insert(esFirst ? apis.end() : apis.begin(), false);
    for (bool es : apis) {
        if (win->context_) break;
        RequestContext(es);
        SDL_Window* sdlWin = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                              SDL_WINDOWPOS_CENTERED, w, h, flags);
        if (!sdlWin) {
            failures += Concat(es ? " ES: " : " GL: ", SDL_GetError());
            continue;
        }
        SDL_GLContext ctx = SDL_GL_CreateContext(sdlWin);
        if (!ctx) {
            failures += Concat(es ? " ES: " : " GL: ", SDL_GetError());
            SDL_DestroyWindow(sdlWin);
            continue;
        }
        win->window_ = sdlWin;
        win->context_ = ctx;
        win->gles_ = es;
    }
    if (!win->context_) {
        Debug::LogError(Concat("Window: no OpenGL 3.3 or ES 3.0 context:", failures));
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_MakeCurrent(static_cast<SDL_Window*>(win->window_), win->context_);
    win->contextId_ = gl::GlContext::Began();
    // Offscreen frames are only read back: waiting for a vertical blank would just slow them.
    SDL_GL_SetSwapInterval(options.vsync && !offscreen ? 1 : 0);
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    win->glVersion_ = version ? version : "";
    win->RefreshSize();
    return win;
}

Window::~Window() {
    if (context_) SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_), context_);
    if (context_ && inFlight_) glDeleteSync(static_cast<GLsync>(inFlight_));
    gl::GlContext::Ended(contextId_);
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetEventSink(std::function<void(const void* sdlEvent)> sink) { sink_ = std::move(sink); }

void Window::RefreshSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h);
    if (w <= 0 || h <= 0) SDL_GetWindowSize(static_cast<SDL_Window*>(window_), &w, &h);
    width_ = w;
    height_ = h;
    Screen::SetSize(w, h);
}

// A window made larger where it stands can run past the display's edge, cutting off the HUD's
// buttons there: it moves back inside (as far as it fits).
void Window::KeepOnDisplay() {
    auto* w = static_cast<SDL_Window*>(window_);
    int display = SDL_GetWindowDisplayIndex(w);
    SDL_Rect area;
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &area) != 0) return;
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(w, &x, &y);
    SDL_GetWindowSize(w, &width, &height);
    int nx = std::max(area.x, std::min(x, area.x + area.w - width));
    int ny = std::max(area.y, std::min(y, area.y + area.h - height));
    if (nx != x || ny != y) SDL_SetWindowPosition(w, nx, ny);
}

void Window::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (sink_) sink_(&e);
        if (e.type == SDL_QUIT) {
            quitRequested_ = true;
            Engine::Quit();
        } else if (e.type == SDL_WINDOWEVENT &&
                   (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)) {
            RefreshSize();
            KeepOnDisplay();
        }
    }
}

void Window::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    SDL_SetWindowSize(static_cast<SDL_Window*>(window_), width, height);
    RefreshSize();
}

void Window::MakeCurrent() {
    if (SDL_GL_GetCurrentContext() != context_) SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_), context_);
    gl::GlContext::MadeCurrent(contextId_);
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
    if (offscreen_) FinishFrame();  // SDL's offscreen swap shows nothing and leaves the work queued
}

void Window::FinishFrame() {
    MakeCurrent();
    // The frame before this one must be done: one frame draws while the next is built.
    GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    if (inFlight_) {
        glClientWaitSync(static_cast<GLsync>(inFlight_), GL_SYNC_FLUSH_COMMANDS_BIT, UINT64_MAX);
        glDeleteSync(static_cast<GLsync>(inFlight_));
    }
    inFlight_ = drawn;
}

std::string Window::shaderHeader() const {
    if (gles_)
        return "#version 300 es\nprecision highp float;\nprecision highp int;\n"
               "precision highp sampler2D;\nprecision highp sampler2DShadow;\n";
    return "#version 330 core\n";
}

}  // namespace sk
