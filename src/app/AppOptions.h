#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/BotProfile.h"
#include "platform/core/Debug.h"

namespace sk {

// The command line of the skitter executable.
struct AppOptions {
    bool headless = false;
    std::string scene = "Boot";
    int frames = 0;                  // 0: until the game quits
    std::optional<float> fixedDt;    // headless default: 1/60
    uint32_t seed = 1;
    std::string dataDir;             // empty: the user's data directory
    std::string assetsDir;           // empty: found next to the executable or the working directory
    int width = 0;                   // 0: the build's default
    int height = 0;
    std::string screenshot;          // write the last frame to this PNG
    bool autoplay = false;
    int levelFrom = 0, levelTo = 0;  // --levels A-B
    int count = 0;                   // --count N
    std::string report;              // --report FILE
    PlayerKind player = PlayerKind::Perfect;  // --player perfect|human
    std::string weapon;              // --weapon NAME: every ordinary level with that weapon
    bool shop = false;               // --shop: the bot buys a weapon once the coins cover the price
    std::string openPanel;           // --open NAME: a play scene panel opened after the first frame
    LogLevel logLevel = LogLevel::Info;  // --log-level: the lowest level echoed
    std::string stats;               // --stats FILE: frame times and peak memory, at exit

    // False with a message when the command line is not understood ("help" for --help).
    static bool Parse(int argc, char** argv, AppOptions& out, std::string& error);
    // "A-B" or "N" (A = B = N), 1 <= A <= B <= 100000; false when it is neither.
    static bool ParseLevels(std::string_view value, int& from, int& to);
    // The list of options that --help prints (and the README holds).
    static std::string Usage();
};

}  // namespace sk
