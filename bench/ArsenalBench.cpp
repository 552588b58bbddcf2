#include <benchmark/benchmark.h>

#include <cmath>

#include "Wave.h"
#include "platform/core/GameObject.h"
#include "platform/io/Resources.h"
#include "player/arms/Boomb.h"
#include "player/arms/BoombBullet.h"

namespace sk {
namespace {

// A headless game with 30 creatures walking a floor square, each carrying the flamethrower's fire
// effect, and a remote bomb weapon to set bombs off among them. The level controller is never
// activated, so only the creatures, effects and bombs run.
struct BurningRoom {
    bench::Wave wave{30, "skitter_arsenal_bench"};
    Boomb* weapon = nullptr;

    BurningRoom() {
        GameObject* fire = Resources::LoadPrefab("Prefabs/Arms/CreatureFire");
        for (auto& creature : wave.node->GetWormTransform()) {
            wave.gm->spiders.push_back(creature);
            GameObject* flames = Instantiate(fire, creature->transform());
            flames->SetActive(true);
        }
        weapon = GameObject::Create("RemoteBomb")->AddComponent<Boomb>();
        Boomb::boombBullets.clear();
        for (int i = 0; i < 60; ++i) wave.runtime->Frame();  // the fires reach their full size
    }

    // Ten bombs resting on a ring above the creatures, out of reach of their blasts so that every
    // round finds the same room.
    void LayBombs() {
        GameObject* bomb = Resources::LoadPrefab("Prefabs/Arms/RemoteBombShot");
        for (int i = 0; i < 10; ++i) {
            float a = static_cast<float>(i) * 0.628f;
            GameObject* copy = Instantiate(bomb, Vector3(std::cos(a) * 2.5f, 1.3f, std::sin(a) * 2.5f),
                                           Quaternion::identity);
            copy->SetActive(true);
            auto* bullet = copy->GetComponent<BoombBullet>();
            bullet->isMove = false;
            Boomb::boombBullets.push_back(bullet);
        }
    }
};

// One frame of 30 burning creatures walking.
void BM_BurningCreaturesFrame(benchmark::State& state) {
    BurningRoom room;
    for (auto _ : state) room.wave.runtime->Frame();
}
BENCHMARK(BM_BurningCreaturesFrame)->Unit(benchmark::kMicrosecond);

// The frame in which ten bombs blast among 30 burning creatures (explosion copies, the creature
// walk, the blast overlaps and forces), and the average frame of the second that follows, with
// the explosions playing out.
void BM_TenBombsAmongBurningCreatures(benchmark::State& state) {
    BurningRoom room;
    const int after = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        room.LayBombs();
        room.wave.runtime->Frame();
        room.weapon->DetonateBoomb();
        for (int i = 0; i < 11; ++i) room.wave.runtime->Frame();  // the 0.2 s fuse, but its last frame
        state.ResumeTiming();
        for (int i = 0; i <= after; ++i) room.wave.runtime->Frame();
        state.PauseTiming();
        for (int i = 0; i < 300; ++i) room.wave.runtime->Frame();  // the explosions are gone
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * (after + 1));
}
BENCHMARK(BM_TenBombsAmongBurningCreatures)->ArgName("framesAfter")->Arg(0)->Arg(59)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sk
