#include <benchmark/benchmark.h>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "player/arms/Bullet.h"

namespace sk {
namespace {

// One frame of `range` darts in flight through a room of a few dozen colliders: each dart moves
// and casts its one-unit look-ahead ray.
void BM_DartsInFlight(benchmark::State& state) {
    Debug::SetEcho(false);
    Engine::Init();
    for (int i = 0; i < 40; ++i) {
        GameObject* prop = GameObject::Create("Prop");
        prop->transform()->SetPosition(Vector3(static_cast<float>(i % 8) - 4, 0, 5 + static_cast<float>(i / 8)));
        prop->AddComponent<BoxCollider>()->SetSize(Vector3(0.5f, 0.5f, 0.5f));
    }
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* dart = GameObject::Create("Dart");
        dart->transform()->SetPosition(Vector3(static_cast<float>(i % 10) * 0.01f, 3, 0));
        dart->AddComponent<Bullet>()->speed = 0.5f;  // the base flight: no lifetime, stays in the air
    }
    for (auto _ : state) Engine::Tick(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Engine::Shutdown();
}
BENCHMARK(BM_DartsInFlight)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sk
