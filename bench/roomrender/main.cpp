// The peers' room (bench/peers/godot-render/room.json: the floor and 300 boxes, a sun with
// shadows, a flat ambient) drawn by our GL renderer at 720 x 1280 with the same camera, for the
// side-by-side with Godot's renderer. In a window when there is a display, else offscreen.
// Usage: roomrender ROOM.json [frames=300 shadows=1 warm=60]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/RenderRoom.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/ProcessMemory.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

using namespace sk;

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: roomrender ROOM.json [frames shadows warm]\n");
        return 2;
    }
    int frames = argc > 2 ? atoi(argv[2]) : 300;
    bool shadows = argc > 3 ? atoi(argv[3]) != 0 : true;
    int warm = argc > 4 ? atoi(argv[4]) : 60;
    Debug::SetEcho(false);
    RenderSettings::shadows = shadows;
    WindowOptions o;
    o.width = 720;
    o.height = 1280;
    o.resizable = false;
    o.vsync = false;
    auto window = Window::Create(o);
    if (!window) return 1;
    auto renderer = Renderer::CreateGl(*window);
    if (!renderer) return 1;
    Engine::Init();
    Engine::AddSystem(renderer.get());

    std::string error;
    if (!RenderRoom::Build(argv[1], error)) {
        fprintf(stderr, "roomrender: %s\n", error.c_str());
        return 2;
    }

    using Clock = std::chrono::steady_clock;
    Clock::time_point start, last = Clock::now();
    double worst = 0;
    for (int f = 0; f < warm + frames; ++f) {
        if (f == warm) start = Clock::now();
        window->PumpEvents();
        Engine::Tick(1.0f / 60.0f);
        window->SwapBuffers();
        Clock::time_point now = Clock::now();
        if (f > warm) worst = std::max(worst, std::chrono::duration<double, std::micro>(now - last).count());
        last = now;
    }
    renderer->WaitIdle();
    double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / std::max(frames, 1);
    printf("RESULT engine=skitter mode=%s shadows=%d frames=%d us_per_frame=%.1f fps=%.2f worst_us=%.0f draws=%d "
           "peak_mb=%.0f gl=\"%s\"\n",
           window->offscreen() ? "offscreen" : "window", shadows ? 1 : 0, frames, us, 1e6 / us, worst,
           renderer->stats().drawCalls, PeakResidentMegabytes(), window->glVersion().c_str());
    Engine::Shutdown();
    return 0;
}
