/*
 * Sets up the engine, a window and a renderer for the render room, then advances the engine by a
 * fixed 1/60 s per call, however long the browser took between calls. Start must have succeeded
 * before Frame, which uses the window and the renderer without testing them.
 */
#include "app/web/RoomPage.h"

#include <emscripten.h>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Text.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

namespace sk {
namespace {

EM_JS(void, sk_room_stats, (const char* json), {
    var line = UTF8ToString(json);
    out(line);
    var el = document.getElementById("stats");
    if (el) el.textContent = line;
});

}  // namespace

RoomPage::RoomPage(const RenderRoom::Run& run) : run_(run) {}

// The body runs before the members are destroyed, so the engine shuts down while the renderer it
// was given still exists.
RoomPage::~RoomPage() { Engine::Shutdown(); }

bool RoomPage::Start(const std::string& roomPath) {
    RenderSettings::shadows = run_.shadows;
    Engine::Init();
    window_ = Window::Create();
    // Without a window renderer_ stays null, so the one test below covers both failures.
    if (window_) renderer_ = Renderer::CreateGl(*window_);
    if (!renderer_) {
        Debug::LogError("the render room: no WebGL 2 context to draw on");
        return false;
    }
    Engine::AddSystem(renderer_.get());
    std::string error;
    if (!RenderRoom::Build(roomPath, error)) {
        Debug::LogError(error);
        return false;
    }
    return true;
}

bool RoomPage::Frame() {
    window_->PumpEvents();
    Engine::Tick(1.0f / 60.0f);
    window_->SwapBuffers();
    // The browser calls once a frame: a frame is the time from one call to the next, as a
    // requestAnimationFrame timestamp would give it.
    if (!run_.stats || frame_++ < run_.warm) return true;
    // With a warm-up of 60, the first 60 calls return above and the 61st is the first to reach the
    // timer.
    stats_.Lap();
    if (static_cast<int>(stats_.frames()) < run_.frames) return true;
    std::string lead = Concat("\"scene\":\"room\",\"shadows\":", run_.shadows ? 1 : 0,
                              ",\"draws\":", renderer_->stats().drawCalls, ",");
    sk_room_stats(stats_.Json(lead).c_str());
    return false;
}

}  // namespace sk
