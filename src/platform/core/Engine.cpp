/*
 * Drives the program one frame at a time and gives each registered system its turn. Tick starts
 * the clock's frame, runs due fixed steps up to the configured cap, then goes through updates,
 * delayed calls, routines, animation, late updates, rendering, destruction and scene loads. The
 * order of these calls is what places hooks, routines and systems relative to each other. Init
 * sets the clock and the quit flags, while Shutdown empties the world and the system list.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <memory>

#include "platform/core/Scheduler.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace sk {
namespace {

struct EngineState {
    EngineConfig config;
    std::vector<EngineSystem*> systems;
    // What a pass over the systems walks: a system may add or remove systems on the way, so a
    // pass keeps the list it started with. Made again only when the list changes.
    std::shared_ptr<const std::vector<EngineSystem*>> walked;
};

EngineState& E() {
    static EngineState e;
    return e;
}

template <class Fn>
void EachSystem(Fn fn) {
    EngineState& e = E();
    if (!e.walked) e.walked = std::make_shared<const std::vector<EngineSystem*>>(e.systems);
    // This second owner keeps the list alive when fn adds or removes a system, which resets the
    // shared one. A system removed during the pass is still called in it, so it must outlive the
    // pass.
    std::shared_ptr<const std::vector<EngineSystem*>> walked = e.walked;
    for (EngineSystem* s : *walked) fn(s);
}

}  // namespace

// Leaves the system list alone, so systems may be added before or after.
void Engine::Init(const EngineConfig& config) {
    E().config = config;
    Time::Reset();
    Time::SetFixedDeltaTime(config.fixedDeltaTime);
    quitRequested_ = false;
    exitCode_ = 0;
}

void Engine::AddSystem(EngineSystem* system) {
    auto& list = E().systems;
    if (std::find(list.begin(), list.end(), system) != list.end()) return;
    list.push_back(system);
    E().walked.reset();
}

void Engine::RemoveSystem(EngineSystem* system) {
    auto& list = E().systems;
    auto gone = std::remove(list.begin(), list.end(), system);
    if (gone == list.end()) return;
    list.erase(gone, list.end());
    E().walked.reset();
}

void Engine::Tick(float unscaledDt) {
    Time::BeginFrame(unscaledDt);
    EachSystem([](EngineSystem* s) { s->OnFrameBegin(); });

    int steps = 0;
    while (Time::FixedStepDue() && steps < E().config.maxFixedStepsPerFrame) {
        ++steps;
        Time::BeginFixedStep();
        World::RunFixedUpdate();
        float dt = Time::fixedDeltaTime();
        EachSystem([dt](EngineSystem* s) { s->OnFixedStep(dt); });
        Scheduler::RunFixedStep();
        Time::EndFixedStep();
    }
    // Too far behind (a long hitch): drop the backlog rather than spiral.
    if (steps == E().config.maxFixedStepsPerFrame) Time::CatchUpFixedTime();

    World::RunUpdate();
    Scheduler::RunInvokes();
    Scheduler::RunFrame();
    EachSystem([](EngineSystem* s) { s->OnAnimate(); });
    World::RunLateUpdate();
    EachSystem([](EngineSystem* s) { s->OnRender(); });
    Scheduler::RunEndOfFrame();
    World::FlushDestroyed();
    // Told after destroyed objects are flushed but before the load is applied, so systems can
    // still let go of the old scene.
    if (SceneManager::LoadPending()) EachSystem([](EngineSystem* s) { s->OnSceneUnloading(); });
    SceneManager::ApplyPendingLoad();
    EachSystem([](EngineSystem* s) { s->OnFrameEnd(); });
}

void Engine::Shutdown() {
    World::Reset();
    SceneManager::Reset();
    E().systems.clear();
    E().walked.reset();
}

}  // namespace sk
