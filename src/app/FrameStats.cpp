/*
 * Collects frame durations and sums them up as one JSON line. A loop either brackets each frame
 * with BeginFrame and EndFrame or calls Lap once a frame; both fill milliseconds_, which Json
 * reads and Write saves.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "platform/core/Debug.h"
#include "platform/core/ProcessMemory.h"
#include "platform/core/Text.h"

namespace sk {

void FrameStats::BeginFrame() {
    if (keep_) started_ = std::chrono::steady_clock::now();
}

void FrameStats::EndFrame() {
    if (!keep_) return;
    milliseconds_.push_back(
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - started_).count());
}

void FrameStats::Lap() {
    // The first lap has no start to measure from, so it only starts the clock.
    if (lapped_) EndFrame();
    lapped_ = true;
    BeginFrame();
}

std::string FrameStats::Json(const std::string& lead) const {
    std::vector<float> sorted = milliseconds_;
    std::sort(sorted.begin(), sorted.end());
    // For n = 200 the p99 index is (19800 + 99) / 100 - 1 = 197, the 198th fastest frame.
    size_t n = sorted.size();
    double mean = n ? std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(n) : 0;
    // The nearest-rank percentile: the frame that 99 in 100 frames are no slower than.
    double p99 = n ? sorted[std::min(n - 1, (n * 99 + 99) / 100 - 1)] : 0;
    double worst = n ? sorted.back() : 0;
    char line[256];
    std::snprintf(line, sizeof line, "\"frames\":%zu,\"meanMs\":%.3f,\"p99Ms\":%.3f,\"worstMs\":%.3f,\"peakMemoryMb\":%.1f}", n,
                  mean, p99, worst, PeakResidentMegabytes());
    return Concat("{", lead, line);
}

bool FrameStats::Write(const std::string& path) const {
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        Debug::LogError(Concat("--stats: cannot write ", path));
        return false;
    }
    std::fprintf(f, "%s\n", Json().c_str());
    // Buffered output may be written only on closing, so a full disk can show up here.
    bool ok = std::fclose(f) == 0;
    if (!ok) Debug::LogError(Concat("--stats: cannot write ", path));
    return ok;
}

}  // namespace sk
