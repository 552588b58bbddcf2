#include <benchmark/benchmark.h>

#include <cmath>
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
#include "player/arms/Boomb.h"
#include "player/arms/BoombBullet.h"

namespace sk {
namespace {

// A headless game with 30 creatures walking a floor square, each carrying the flamethrower's fire
// effect, and a remote bomb weapon to set bombs off among them. The level controller is never
// activated, so only the creatures, effects and bombs run.
struct BurningRoom {
    std::unique_ptr<Runtime> runtime;
    Boomb* weapon = nullptr;

    BurningRoom() {
        Debug::SetEcho(false);
        AppOptions o;
        o.headless = true;
        o.fixedDt = 1.0f / 60.0f;
        o.dataDir = (std::filesystem::temp_directory_path() / "skitter_arsenal_bench").string();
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
        auto* node = root->AddComponent<PathNode>();
        node->pathNodeMoveType = PathNodeMoveType::Loop;
        node->spiderCount = 30;
        runtime->Frame();
        GameObject* fire = Resources::LoadPrefab("Prefabs/Arms/CreatureFire");
        for (auto& creature : node->GetWormTransform()) {
            gm->spiders.push_back(creature);
            GameObject* flames = Instantiate(fire, creature->transform());
            flames->SetActive(true);
        }
        weapon = GameObject::Create("RemoteBomb")->AddComponent<Boomb>();
        Boomb::boombBullets.clear();
        for (int i = 0; i < 60; ++i) runtime->Frame();  // the fires reach their full size
    }
    ~BurningRoom() { GameManager::instance = nullptr; }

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
    for (auto _ : state) room.runtime->Frame();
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
        room.runtime->Frame();
        room.weapon->DetonateBoomb();
        for (int i = 0; i < 11; ++i) room.runtime->Frame();  // the 0.2 s fuse, but its last frame
        state.ResumeTiming();
        for (int i = 0; i <= after; ++i) room.runtime->Frame();
        state.PauseTiming();
        for (int i = 0; i < 300; ++i) room.runtime->Frame();  // the explosions are gone
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * (after + 1));
}
BENCHMARK(BM_TenBombsAmongBurningCreatures)->ArgName("framesAfter")->Arg(0)->Arg(59)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sk
