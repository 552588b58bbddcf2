/*
 * Runs three separate benchmarks: loading a template text and copying it, ticking a world full of
 * small behaviours, and saving preferences. The first two start the engine before their loop and
 * shut it down after it, while the third works on the preferences store alone, in a temporary
 * folder. World resets and the setting of new values are kept off the clock.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/World.h"
#include "platform/io/Document.h"
#include "platform/io/PlayerPrefs.h"
#include "support/EngineFixture.h"

namespace sk {
namespace {

class Spinner : public Behaviour {
public:
    float speed = 1;
    float angle = 0;
    void Update() override { angle += speed; }
};

// The template text refers to this type and to speed by these names, so the spellings here and
// there have to agree.
SK_COMPONENT(Spinner, Behaviour) { r.Field("speed", &Spinner::speed); }

// A template of 1,000 objects: ten branches of a hundred leaves, each leaf with a behaviour.
std::string ThousandObjectTemplate() {
    std::string leaves;
    for (int i = 0; i < 99; ++i) {
        if (i) leaves += ",";
        leaves += "{\"name\":\"leaf" + std::to_string(i) + "\",\"position\":[1,2,3],\"components\":[{\"type\":\"Spinner\",\"speed\":2}]}";
    }
    // A branch and its 99 leaves make 100 objects, so ten branches make 1,000, with the root on
    // top.
    std::string branches;
    for (int b = 0; b < 10; ++b) {
        if (b) branches += ",";
        branches += "{\"name\":\"branch" + std::to_string(b) + "\",\"children\":[" + leaves + "]}";
    }
    return "{\"name\":\"root\",\"children\":[" + branches + "]}";
}

void BM_LoadAndInstantiateTemplate1000(benchmark::State& state) {
    Debug::SetEcho(false);
    Engine::Init();
    std::string text = ThousandObjectTemplate();
    for (auto _ : state) {
        std::vector<GameObject*> roots;
        Document::LoadText(text, "bench", World::TemplateScene(), &roots);
        GameObject* copy = Instantiate(roots.front());
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        World::Reset();
        state.ResumeTiming();
    }
    Engine::Shutdown();
}
BENCHMARK(BM_LoadAndInstantiateTemplate1000)->Unit(benchmark::kMillisecond);

void BM_Frame10000Behaviours(benchmark::State& state) {
    Debug::SetEcho(false);
    Engine::Init();
    for (int i = 0; i < 10000; ++i) GameObject::Create("spinner")->AddComponent<Spinner>();
    // An untimed tick first, so that work done once for new components stays out of the figure.
    Engine::Tick(1.0f / 60.0f);
    for (auto _ : state) Engine::Tick(1.0f / 60.0f);
    Engine::Shutdown();
}
BENCHMARK(BM_Frame10000Behaviours)->Unit(benchmark::kMicrosecond);

void BM_PlayerPrefsSave100ChangedKeys(benchmark::State& state) {
    Debug::SetEcho(false);
    std::string dir = test::MakeTempDir("bench-prefs");
    PlayerPrefs::SetDataDirectory(dir);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        // Key 5 gets 1005 in round 1 and 2005 in round 2, so every save finds all 100 values
        // changed.
        for (int k = 0; k < 100; ++k) PlayerPrefs::SetInt("key" + std::to_string(k), round * 1000 + k);
        state.ResumeTiming();
        PlayerPrefs::Save();
    }
    PlayerPrefs::Close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PlayerPrefsSave100ChangedKeys)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sk
