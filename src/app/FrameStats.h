#pragma once
#include <chrono>
#include <string>
#include <vector>

namespace sk {

// Wall-clock times of the frames of a run, for `--stats FILE`: kept apart from the game, whose
// reports must not depend on the clock.
class FrameStats {
public:
    // A run without --stats keeps nothing: a long bot run would otherwise grow by every frame.
    explicit FrameStats(bool keep = false) : keep_(keep) {}
    void BeginFrame();
    void EndFrame();
    // For a loop the browser drives: the time since the previous lap is one frame.
    void Lap();
    // The object Write writes, on one line; `lead` ("\"name\":value," ...) goes first inside.
    std::string Json(const std::string& lead = "") const;
    // One JSON object: frame count, mean, 99th percentile and worst frame in milliseconds, and
    // the process's peak resident memory in megabytes. False, with a log line, when unwritable.
    bool Write(const std::string& path) const;

    size_t frames() const { return milliseconds_.size(); }

private:
    bool keep_;
    std::chrono::steady_clock::time_point started_;
    bool lapped_ = false;
    std::vector<float> milliseconds_;
};

}  // namespace sk
