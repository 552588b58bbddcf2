#pragma once
// Options for a headless bot run from level 1: its save and report in one folder, the source
// tree's assets.
#include <cstdint>
#include <string>

#include "app/AppOptions.h"

namespace sk::test {

inline AppOptions BotRun(const std::string& dir, int levelTo, uint32_t seed = 1) {
    AppOptions o;
    o.headless = true;
    o.autoplay = true;
    o.levelFrom = 1;
    o.levelTo = levelTo;
    o.seed = seed;
    o.dataDir = dir;
    o.assetsDir = std::string(SKITTER_SOURCE_DIR) + "/assets";
    o.report = dir + "/report.jsonl";
    return o;
}

}  // namespace sk::test
