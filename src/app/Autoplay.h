#pragma once
#include <memory>

namespace sk {

struct AppOptions;

// One bot run a frame at a time, for a caller that owns the loop (the browser's frame callback).
class AutoplayRun {
public:
    explicit AutoplayRun(const AppOptions& options);
    ~AutoplayRun();
    AutoplayRun(const AutoplayRun&) = delete;
    AutoplayRun& operator=(const AutoplayRun&) = delete;

    // Loads the first scene; false (with a line on standard error) when it cannot.
    bool Start();
    // The bot's input and one frame; false once the run is over.
    bool Frame();
    // Writes the last report line and saves the progress. Returns the exit code.
    int Finish();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Plays levels through the game's own input until the asked-for levels are won or lost, with one
// progress line per level on standard output (and one JSON object per level with --report).
// Returns the process exit code: 0 when every level was won.
int RunAutoplay(const AppOptions& options);

}  // namespace sk
