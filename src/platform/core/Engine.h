#pragma once
#include <vector>

namespace sk {

// A backend or service that takes part in the frame (input, physics, animation, audio, renderer).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnFrameBegin() {}           // before the fixed steps: input poll
    virtual void OnFixedStep(float dt) {}    // after FixedUpdate: physics step and its events
    virtual void OnAnimate() {}              // after Update and routines, before LateUpdate
    virtual void OnRender() {}               // after LateUpdate
    virtual void OnFrameEnd() {}             // after destruction and scene loads
    virtual void OnSceneUnloading() {}       // a scene is about to be unloaded
};

struct EngineConfig {
    float fixedDeltaTime = 0.02f;
    int maxFixedStepsPerFrame = 8;
};

// The frame loop: one Tick runs a whole frame in the documented order.
class Engine {
public:
    static void Init(const EngineConfig& config = {});
    static void AddSystem(EngineSystem* system);
    static void RemoveSystem(EngineSystem* system);
    static void Tick(float unscaledDt);
    // Destroys every object and clears every system list; Init may run again.
    static void Shutdown();
    // Ends the run after this frame; a non-zero code tells the shell the game could not go on.
    static void Quit(int exitCode = 0) {
        quitRequested_ = true;
        if (exitCode != 0) exitCode_ = exitCode;
    }
    static bool quitRequested() { return quitRequested_; }
    static int exitCode() { return exitCode_; }

private:
    static inline bool quitRequested_ = false;
    static inline int exitCode_ = 0;
};

}  // namespace sk
