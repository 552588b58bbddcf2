#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Runtime.h"
#include "creatures/PathNode.h"
#include "creatures/WormManager.h"
#include "level/GameManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/io/Resources.h"

namespace sk {
namespace {

// A headless game with the creature templates and a floor node of `count` spiders on a square
// of points; the level controller is never activated, so only the creatures run.
struct Wave {
    std::unique_ptr<Runtime> runtime;
    PathNode* node = nullptr;

    explicit Wave(int count) {
        Debug::SetEcho(false);
        AppOptions o;
        o.headless = true;
        o.fixedDt = 1.0f / 60.0f;
        o.dataDir = (std::filesystem::temp_directory_path() / "skitter_creature_bench").string();
        o.assetsDir = std::string(SKITTER_SOURCE_DIR) + "/assets";
        runtime = std::make_unique<Runtime>(o);
        GameObject* holder = GameObject::Create("GameManager");
        holder->SetActive(false);
        GameManager* gm = holder->AddComponent<GameManager>();
        GameManager::instance = gm;
        gm->gp = GamePhase::Play;
        gm->wormManager = Instantiate(Resources::LoadPrefab("Prefabs/WormManager"))->GetComponent<WormManager>();
        GameObject* root = GameObject::Create("Node");
        for (int i = 0; i < 4; ++i) {
            GameObject* p = GameObject::Create("P" + std::to_string(i), root->transform());
            p->transform()->SetLocalPosition(Vector3(i % 2 ? 2.0f : -2.0f, 0, i < 2 ? 2.0f : -2.0f));
        }
        node = root->AddComponent<PathNode>();
        node->pathNodeMoveType = PathNodeMoveType::Loop;
        node->spiderCount = count;
        runtime->Frame();
    }
    ~Wave() { GameManager::instance = nullptr; }
};

// Creating one wave: template copies, placement and set-up of every creature.
void BM_CreateWave(benchmark::State& state) {
    Wave wave(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto worms = wave.node->GetWormTransform();
        benchmark::DoNotOptimize(worms.data());
        state.PauseTiming();
        for (auto& w : worms) Destroy(w.get());
        wave.runtime->Frame();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CreateWave)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

// One whole frame with the wave walking (behaviour, animators, bodies).
void BM_WalkingWaveFrame(benchmark::State& state) {
    Wave wave(static_cast<int>(state.range(0)));
    wave.node->GetWormTransform();
    for (auto _ : state) wave.runtime->Frame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WalkingWaveFrame)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sk
