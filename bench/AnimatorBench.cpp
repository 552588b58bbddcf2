/*
 * Times whole engine ticks while many animated objects run at once. A controller is written as
 * JSON text, parsed once and shared by every creature; each creature is an object tree whose names
 * match the paths in the curves. Everything is built before the timed loop, which does nothing but
 * tick, and the engine is shut down after it.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace sk {
namespace {

// A walking creature: eight legs of two joints, each joint swinging on one axis, and a step
// event per pass.
std::string WalkController() {
    std::string curves;
    for (int leg = 0; leg < 8; ++leg)
        for (const char* joint : {"", "/Knee"}) {
            if (!curves.empty()) curves += ",";
            // Leg 3 gives the paths Leg3 and Leg3/Knee, which have to match the names given in
            // MakeCreature. The keys start and end at 35, so a repeated pass joins without a jump.
            curves += "{\"path\":\"Leg" + std::to_string(leg) + joint +
                      "\",\"property\":\"localEulerAngles.y\",\"keys\":[[0,35],[0.125,49],[0.25,35],[0.375,21],[0.5,35]]}";
        }
    return "{\"clips\":{\"Walk\":{\"curves\":[" + curves +
           "],\"events\":[{\"time\":0.25,\"function\":\"Step\"}]}},\"states\":[{\"name\":\"Walk\",\"clip\":\"Walk\"}]}";
}

void MakeCreature(const std::shared_ptr<AnimatorController>& controller) {
    GameObject* body = GameObject::Create("Creature");
    for (int leg = 0; leg < 8; ++leg) {
        GameObject* l = GameObject::Create("Leg" + std::to_string(leg), body->transform());
        GameObject::Create("Knee", l->transform());
    }
    body->AddComponent<Animator>()->controller = controller;
}

// One frame of `range` walking creatures (16 animated joints each).
void BM_AnimatorFrame(benchmark::State& state) {
    Debug::SetEcho(false);
    Engine::Init();
    auto controller = AnimatorController::Parse(WalkController(), "bench");
    for (int i = 0; i < state.range(0); ++i) MakeCreature(controller);
    for (auto _ : state) Engine::Tick(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Engine::Shutdown();
}
BENCHMARK(BM_AnimatorFrame)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sk
