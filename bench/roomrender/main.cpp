// The peers' room (bench/peers/godot-render/room.json: the floor and 300 boxes, a sun with
// shadows, a flat ambient) drawn by our GL renderer at 720 x 1280 with the same camera, for the
// side-by-side with Godot's renderer. In a window when there is a display, else offscreen.
// Usage: roomrender ROOM.json [frames=300 shadows=1 warm=60]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProcessMemory.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

namespace {

using namespace sk;

Color ColorOf(const nlohmann::json& c) { return Color(c[0].get<float>(), c[1].get<float>(), c[2].get<float>()); }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: roomrender ROOM.json [frames shadows warm]\n");
        return 2;
    }
    int frames = argc > 2 ? atoi(argv[2]) : 300;
    bool shadows = argc > 3 ? atoi(argv[3]) != 0 : true;
    int warm = argc > 4 ? atoi(argv[4]) : 60;
    std::ifstream in(argv[1]);
    nlohmann::json room = nlohmann::json::parse(in, nullptr, false);
    if (room.is_discarded() || !room.contains("boxes")) {
        fprintf(stderr, "roomrender: %s is not a room\n", argv[1]);
        return 2;
    }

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

    std::vector<std::shared_ptr<Material>> palette;
    for (const auto& c : room["palette"]) {
        auto m = std::make_shared<Material>();
        m->color = ColorOf(c);
        palette.push_back(m);
    }
    for (const auto& b : room["boxes"]) {
        GameObject* g = GameObject::Create("Box");
        g->transform()->SetPosition({b[3].get<float>(), b[4].get<float>(), b[5].get<float>()});
        g->transform()->SetLocalScale({2 * b[0].get<float>(), 2 * b[1].get<float>(), 2 * b[2].get<float>()});
        auto* r = g->AddComponent<MeshRenderer>();
        r->mesh = Mesh::Primitive(PrimitiveType::Cube);
        r->materials = {palette[b[6].get<size_t>()]};
    }
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform()->SetPosition({0, 2.87f, -9});
    auto* cam = camObj->AddComponent<Camera>();
    cam->fieldOfView = 60;
    GameObject* sun = GameObject::Create("Sun");
    const auto& d = room["sun_dir"];
    sun->transform()->SetRotation(Quaternion::LookRotation({d[0].get<float>(), d[1].get<float>(), d[2].get<float>()}));
    auto* sunLight = sun->AddComponent<Light>();
    sunLight->shadows = LightShadows::Soft;
    sunLight->intensity = room["sun_energy"].get<float>();
    auto* ambient = GameObject::Create("Ambient")->AddComponent<Light>();
    ambient->type = LightType::Ambient;
    ambient->color = ColorOf(room["ambient"]);
    ambient->groundColor = ambient->color;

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
