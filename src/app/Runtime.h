#pragma once
#include <memory>
#include <string>

#include "app/AppOptions.h"

namespace sk {

// Picks the backends for a run (window or headless, renderer, audio, input) and drives frames.
// The executable, the bot, the tests and the benchmarks all start the game through it.
class Runtime {
public:
    explicit Runtime(const AppOptions& options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Loads the first scene; false when it cannot load.
    bool Start();
    // One frame: the fixed step headless, the clock otherwise.
    void Frame();
    // Frames until `frames` have run (0: until quit). Returns the process exit code.
    int Run();
    // Writes what the window shows now (offscreen GL); false without a renderer that can.
    bool SaveScreenshot(const std::string& path);
    bool headless() const;
    // Why the run was asked to stop from outside ("SIGTERM", "the window was closed"); "" when it was not.
    std::string stopReason() const;
    float frameDt() const;

    static std::string FindAssets(const char* argv0);
    // A folder the game can start from: it holds the scenes.
    static bool IsAssetRoot(const std::string& dir);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace sk
