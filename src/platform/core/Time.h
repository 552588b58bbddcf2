#pragma once
#include <cstdint>

namespace sk {

// Game time. Only the engine's frame loop advances it; game code reads it.
class Time {
public:
    static float deltaTime();          // scaled frame time (fixed step inside FixedUpdate)
    static float unscaledDeltaTime();
    static float time();               // sum of scaled frame times
    static float unscaledTime();
    static float fixedDeltaTime();     // 0.02
    static float fixedTime();
    static float timeScale();
    static void SetTimeScale(float scale);  // safe from any thread
    // The game's pause: game time stands still whatever the time scale says, until it is lifted.
    static bool paused();
    static void SetPaused(bool paused);
    // The frame time of interface animation: scaled, but the unscaled one while paused, so the
    // pause and settings panels still open and close.
    static float interfaceDeltaTime();
    static int frameCount();
    static bool inFixedTimeStep();

    // Engine side.
    static void Reset();
    static void BeginFrame(float unscaledDt);
    static void BeginFixedStep();
    static void EndFixedStep();
    static bool FixedStepDue();  // game time has run a whole fixed step past the last one
    static void SetFixedDeltaTime(float dt);
    static void CatchUpFixedTime();
};

}  // namespace sk
