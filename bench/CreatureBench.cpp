#include <benchmark/benchmark.h>

#include "Wave.h"

namespace sk {
namespace {

using bench::Wave;

// Creating one wave: template copies, placement and set-up of every creature.
void BM_CreateWave(benchmark::State& state) {
    Wave wave(static_cast<int>(state.range(0)), "skitter_creature_bench");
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
    Wave wave(static_cast<int>(state.range(0)), "skitter_creature_bench");
    wave.node->GetWormTransform();
    for (auto _ : state) wave.runtime->Frame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WalkingWaveFrame)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sk
