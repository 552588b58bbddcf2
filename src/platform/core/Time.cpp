/*
 * Keeps two clocks, one moved by frames and one by fixed steps, and picks which of them deltaTime
 * and time report. BeginFrame advances the first; while FixedStepDue holds, a BeginFixedStep and
 * EndFixedStep pair moves the second and switches readers to it in between.
 */
#include "platform/core/Time.h"

#include <atomic>

namespace sk {
namespace {

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    float fixedDeltaTime = 0.02f;
    int frameCount = 0;
    bool inFixed = false;
    bool paused = false;
};

TimeState gTime;
// Kept apart from gTime so it can be atomic; relaxed order is enough because no other data is
// published through it.
std::atomic<float> gTimeScale{1.0f};

}  // namespace

float Time::deltaTime() { return gTime.inFixed ? gTime.fixedDeltaTime : gTime.deltaTime; }
float Time::unscaledDeltaTime() { return gTime.unscaledDeltaTime; }
float Time::time() { return static_cast<float>(gTime.inFixed ? gTime.fixedTime : gTime.time); }
float Time::unscaledTime() { return static_cast<float>(gTime.unscaledTime); }
float Time::fixedDeltaTime() { return gTime.fixedDeltaTime; }
float Time::fixedTime() { return static_cast<float>(gTime.fixedTime); }
float Time::timeScale() { return gTimeScale.load(std::memory_order_relaxed); }
void Time::SetTimeScale(float scale) { gTimeScale.store(scale < 0 ? 0 : scale, std::memory_order_relaxed); }
bool Time::paused() { return gTime.paused; }
void Time::SetPaused(bool paused) { gTime.paused = paused; }
float Time::interfaceDeltaTime() { return gTime.paused ? gTime.unscaledDeltaTime : deltaTime(); }
int Time::frameCount() { return gTime.frameCount; }
bool Time::inFixedTimeStep() { return gTime.inFixed; }

void Time::Reset() {
    gTime = TimeState{};
    gTimeScale.store(1.0f);
}

void Time::BeginFrame(float unscaledDt) {
    gTime.unscaledDeltaTime = unscaledDt;
    gTime.deltaTime = gTime.paused ? 0.0f : unscaledDt * timeScale();
    gTime.time += gTime.deltaTime;
    gTime.unscaledTime += unscaledDt;
    ++gTime.frameCount;
}

void Time::BeginFixedStep() {
    gTime.inFixed = true;
    gTime.fixedTime += gTime.fixedDeltaTime;
}

void Time::EndFixedStep() { gTime.inFixed = false; }

// With step 0.02 and fixedTime 0.04, a step is due once time reaches 0.06; the 1e-7 absorbs
// rounding in the sums.
bool Time::FixedStepDue() { return gTime.fixedTime + gTime.fixedDeltaTime <= gTime.time + 1e-7; }

void Time::SetFixedDeltaTime(float dt) { gTime.fixedDeltaTime = dt; }

// Drops a backlog but for one step: with fixedTime 1.0, time 1.5 and step 0.02 it jumps to 1.48.
void Time::CatchUpFixedTime() {
    if (gTime.fixedTime < gTime.time - gTime.fixedDeltaTime) gTime.fixedTime = gTime.time - gTime.fixedDeltaTime;
}

}  // namespace sk
