// Frames per second of a furnished room in the offscreen GL renderer at 720 x 1280 (software GL
// on a build machine: informational, not a target).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

namespace sk {
namespace {

// Position and size are local to the parent. The size becomes the scale of the cube mesh, so a
// parent that is itself scaled would stretch the box; the creature roots used here are unscaled.
MeshRenderer* Box(Vector3 at, Vector3 size, const std::shared_ptr<Material>& mat, Transform* parent = nullptr) {
    GameObject* g = GameObject::Create("Box", parent);
    g->transform()->SetLocalPosition(at);
    g->transform()->SetLocalScale(size);
    auto* r = g->AddComponent<MeshRenderer>();
    r->mesh = Mesh::Primitive(PrimitiveType::Cube);
    r->materials = {mat};
    return r;
}

// 300 boxes in a 10 x 10 m room (walls, floor and ceiling among them), 20 creatures of a body
// and four legs walking in circles, a soft-shadowed sun, ambient light and two lamps.
void RoomFrames(benchmark::State& state) {
    Debug::SetEcho(false);
    // Set before the window and its context exist, so that the driver finds it when it starts. The
    // 0 leaves a value already in the environment in place.
    setenv("MESA_SHADER_CACHE_DIR", SKITTER_BINARY_DIR "/mesa-cache", 0);  // not the user's cache
    RenderSettings::shadows = state.range(0) != 0;
    WindowOptions o;
    o.width = 720;
    o.height = 1280;
    o.hidden = true;
    o.vsync = false;
    auto window = Window::Create(o);
    if (!window) {
        // Without GL the benchmark is reported as an error and the rest of the run goes on.
        state.SkipWithError("no GL context");
        return;
    }
    auto renderer = Renderer::CreateGl(*window);
    if (!renderer) {
        state.SkipWithError("GL renderer failed");
        return;
    }
    Engine::Shutdown();
    Engine::Init();
    // The engine is handed a plain pointer while this function owns the renderer, so Shutdown has
    // to run before the function returns.
    Engine::AddSystem(renderer.get());
    // The same seed each time gives the runs with and without shadows the same room.
    Random::InitState(7);

    std::vector<std::shared_ptr<Material>> mats;
    for (int i = 0; i < 8; ++i) {
        auto m = std::make_shared<Material>();
        m->color = Color(Random::Range(0.3f, 0.9f), Random::Range(0.3f, 0.9f), Random::Range(0.3f, 0.9f));
        mats.push_back(m);
    }
    Box({0, -0.05f, 0}, {10, 0.1f, 10}, mats[0]);
    // The shell lets the sun in, as the game's rooms do.
    Box({0, 3.05f, 0}, {10, 0.1f, 10}, mats[1])->castShadows = false;
    Box({-5, 1.5f, 0}, {0.1f, 3, 10}, mats[2])->castShadows = false;
    Box({5, 1.5f, 0}, {0.1f, 3, 10}, mats[2])->castShadows = false;
    Box({0, 1.5f, -5}, {10, 3, 0.1f}, mats[3])->castShadows = false;
    Box({0, 1.5f, 5}, {10, 3, 0.1f}, mats[3])->castShadows = false;
    // Counting starts at 6 because the shell already took six of the 300 boxes.
    for (int i = 6; i < 300; ++i) {
        // Furniture in the far two thirds of the room, in front of the camera.
        Vector3 size(Random::Range(0.2f, 1.0f), Random::Range(0.2f, 1.0f), Random::Range(0.2f, 1.0f));
        // Half the height lifts the box so that its underside lies 0 to 1.5 above the floor: a box
        // 0.6 high and a draw of 1 give a centre at 1.3.
        Vector3 at(Random::Range(-4.5f, 4.5f), size.y * 0.5f + Random::Range(0.0f, 1.5f), Random::Range(-1.5f, 4.5f));
        Box(at, size, mats[i % mats.size()])->transform()->SetRotation(Quaternion::Euler(0, Random::Range(0.0f, 90.0f), 0));
    }
    std::vector<Transform*> creatures;
    auto skin = std::make_shared<Material>();
    skin->color = Color(0.15f, 0.1f, 0.08f);
    for (int i = 0; i < 20; ++i) {
        GameObject* c = GameObject::Create("Creature");
        Box({0, 0.06f, 0}, {0.12f, 0.06f, 0.18f}, skin, c->transform());
        // Legs 0 and 1 sit at positive z, 2 and 3 at negative z; even ones go to negative x, odd
        // ones to positive x.
        for (int leg = 0; leg < 4; ++leg)
            Box({(leg % 2 ? 0.08f : -0.08f), 0.03f, (leg < 2 ? 0.05f : -0.05f)}, {0.1f, 0.015f, 0.015f}, skin, c->transform());
        if (i == 0) c->AddComponent<Outline>()->outlineLayer = 1;
        creatures.push_back(c->transform());
    }
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform()->SetPosition({0, 1.6f, -3.5f});
    camObj->transform()->LookAt(Vector3(0, 0.8f, 2));
    auto* cam = camObj->AddComponent<Camera>();
    cam->fieldOfView = 60;
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetRotation(Quaternion::Euler(55, 30, 0));
    auto* sunLight = sun->AddComponent<Light>();
    sunLight->shadows = LightShadows::Soft;
    sunLight->intensity = 0.8f;
    auto* amb = GameObject::Create("Ambient")->AddComponent<Light>();
    amb->type = LightType::Ambient;
    amb->color = Color(0.35f, 0.35f, 0.4f);
    for (float x : {-2.5f, 2.5f}) {
        GameObject* lamp = GameObject::Create("Lamp");
        lamp->transform()->SetPosition({x, 2.6f, 1});
        auto* l = lamp->AddComponent<Light>();
        l->type = LightType::Point;
        l->color = Color(1, 0.85f, 0.6f);
        l->range = 5;
    }

    float t = 0;
    for (auto _ : state) {
        t += 1.0f / 60.0f;
        for (size_t i = 0; i < creatures.size(); ++i) {
            // Each creature runs 0.31 rad ahead of the one before, on its own ellipse. For the
            // last, i = 19, the half axes are 3.85 in x and 1.45 in z around z = -1, which stays
            // inside the walls.
            float a = t + static_cast<float>(i) * 0.31f;
            creatures[i]->SetPosition({std::cos(a) * (1 + i * 0.15f), 0, -1 + std::sin(a) * (0.5f + i * 0.05f)});
            creatures[i]->SetRotation(Quaternion::Euler(0, -a * Mathf::Rad2Deg, 0));
        }
        Engine::Tick(1.0f / 60.0f);
        // Waits for the drawing itself, so an iteration measures a finished frame and not just the
        // queued commands.
        renderer->WaitIdle();
    }
    // The rate counter divides the iterations by the elapsed time, which UseRealTime below makes
    // wall time.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = renderer->stats().drawCalls;
    state.counters["triangles"] = renderer->stats().triangles;
    Engine::Shutdown();
    // The setting is global, so it is turned back on for whatever runs next in this process.
    RenderSettings::shadows = true;
}
BENCHMARK(RoomFrames)->ArgName("shadows")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace sk
