/*
 * Times repeated loads of the configuration from the source tree's assets into one DataCenter,
 * with preferences kept in a temporary folder that is deleted afterwards.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/DataCenter.h"
#include "platform/core/Debug.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/io/Resources.h"

namespace sk {
namespace {

// Every play scene reads and initialises the shipped configuration before its first frame.
void BM_LoadConfiguration(benchmark::State& state) {
    Debug::SetEcho(false);
    Resources::SetRoot(std::string(SKITTER_SOURCE_DIR) + "/assets");
    std::filesystem::path prefs = std::filesystem::temp_directory_path() / "skitter-bench-config";
    std::filesystem::create_directories(prefs);
    PlayerPrefs::SetDataDirectory(prefs.string());
    // One object takes all the loads, so the loop does not time its construction.
    DataCenter dc;
    for (auto _ : state) {
        bool loaded = dc.Load();
        benchmark::DoNotOptimize(loaded);
    }
    // Reported beside the time to show how much one load covers.
    state.counters["levels"] = static_cast<double>(dc.gd->levels.size());
    PlayerPrefs::Close();
    std::filesystem::remove_all(prefs);
}
BENCHMARK(BM_LoadConfiguration)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sk
