/*
 * Times two parts of the physics engine: stepping piles of touching boxes, and casting rays
 * through a static room. Both benchmarks start from Begin, which gives them a fresh engine and a
 * fixed random seed, build their scene from StaticBox, and shut the engine down at the end. A box
 * becomes a moving body only when a Rigidbody is added to it.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace sk {
namespace {

GameObject* StaticBox(Vector3 position, Vector3 size) {
    GameObject* g = GameObject::Create("Box");
    g->transform()->SetPosition(position);
    g->AddComponent<BoxCollider>()->SetSize(size);
    return g;
}

// A 10 x 10 m room with floor, walls and ceiling, and `furniture` boxes of 0.2 to 1.5 m.
void FurnishedRoom(int furniture) {
    // The floor is 1 thick and centred at -0.5, so its top lies at 0; the ceiling's underside lies
    // at 3, and the walls fill the height between, with inner faces 5 from the middle.
    StaticBox({0, -0.5f, 0}, {10, 1, 10});
    StaticBox({0, 3.5f, 0}, {10, 1, 10});
    StaticBox({-5.5f, 1.5f, 0}, {1, 3, 10});
    StaticBox({5.5f, 1.5f, 0}, {1, 3, 10});
    StaticBox({0, 1.5f, -5.5f}, {10, 3, 1});
    StaticBox({0, 1.5f, 5.5f}, {10, 3, 1});
    for (int i = 0; i < furniture; ++i) {
        Vector3 size(Random::Range(0.2f, 1.5f), Random::Range(0.2f, 1.5f), Random::Range(0.2f, 1.5f));
        Vector3 at(Random::Range(-4.5f, 4.5f), Random::Range(0.0f, 2.5f), Random::Range(-4.5f, 4.5f));
        StaticBox(at, size)->transform()->SetRotation(Quaternion::Euler(0, Random::Range(0.0f, 90.0f), 0));
    }
}

void Begin() {
    Debug::SetEcho(false);
    Engine::Shutdown();
    Engine::Init();
    Random::InitState(1);
}

// One step of 200 awake boxes settled in piles of five on a floor (contacts everywhere).
void BM_PhysicsStep200DynamicBoxes(benchmark::State& state) {
    Begin();
    StaticBox({0, -0.5f, 0}, {40, 1, 40});
    std::vector<Rigidbody*> bodies;
    for (int column = 0; column < 40; ++column)
        for (int level = 0; level < 5; ++level) {
            // Column 13 stands at x 1.5 and z -2.5. Levels are 1.01 apart for boxes 1 high, so
            // they start with a small gap rather than overlapping.
            GameObject* g = StaticBox({(column % 8) * 1.5f - 6, 0.5f + level * 1.01f, (column / 8) * 1.5f - 4},
                                      Vector3::one);
            bodies.push_back(g->AddComponent<Rigidbody>());
        }
    for (int i = 0; i < 100; ++i) Physics::Simulate(0.02f);  // let the piles settle
    for (auto _ : state) {
        state.PauseTiming();
        // Bodies at rest may fall asleep and cost next to nothing, so each is woken before the
        // step, off the clock.
        for (Rigidbody* rb : bodies) rb->WakeUp();
        state.ResumeTiming();
        Physics::Simulate(0.02f);
    }
    Engine::Shutdown();
}
BENCHMARK(BM_PhysicsStep200DynamicBoxes)->Unit(benchmark::kMicrosecond);

// 10,000 rays from the middle of a room of 300 static boxes, in every direction.
void BM_Raycast10000InFurnishedRoom(benchmark::State& state) {
    Begin();
    FurnishedRoom(294);
    std::vector<Vector3> directions;
    for (int i = 0; i < 10000; ++i) directions.push_back(Random::onUnitSphere());
    Vector3 eye(0, 1.6f, 0);
    // The boxes were placed through their transforms and no step has run yet, so the physics side
    // is brought up to date before the first ray.
    Physics::SyncTransforms();
    int hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        for (const Vector3& d : directions) hits += Physics::Raycast(eye, d, hit) ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(directions.size()));
    Engine::Shutdown();
}
BENCHMARK(BM_Raycast10000InFurnishedRoom)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sk
