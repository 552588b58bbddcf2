#include "app/AppOptions.h"

#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/core/Text.h"

namespace sk {
namespace {

// Options only the bot reads: without --autoplay they would be silently ignored.
constexpr std::string_view kBotOnlyOptions[] = {"--levels", "--count", "--report", "--shop", "--player"};

// Past these the run would never end: a level number that overflows, a step that game time
// (a float) cannot add up.
constexpr int kMaxLevel = 100000;
constexpr float kMinFixedDt = 0.001f;
constexpr float kMaxFixedDt = 1.0f;

bool IsBotOnly(std::string_view option) {
    for (auto name : kBotOnlyOptions)
        if (name == option) return true;
    return false;
}

}  // namespace

const char* AppOptions::Usage() {
    return "usage: skitter [--headless] [--scene NAME] [--frames N] [--fixed-dt SECONDS] [--seed S]\n"
           "               [--data-dir DIR] [--assets DIR] [--width W] [--height H] [--screenshot FILE.png]\n"
           "               [--autoplay [--levels A-B | --count N] [--report FILE] [--player perfect|human] [--shop]]\n"
           "               [--weapon NAME] [--open shop|shop-epic|manual|unlock|debug|hud [--levels N]]\n"
           "               [--log-level error|warning|info] [--stats FILE]\n";
}

bool AppOptions::ParseLevels(std::string_view value, int& from, int& to) {
    auto parts = Split(value, '-');
    if (parts.size() == 1) parts.push_back(parts[0]);
    return parts.size() == 2 && ParseInt(parts[0], from) && ParseInt(parts[1], to) && from >= 1 && to >= from &&
           to <= kMaxLevel;
}

bool AppOptions::Parse(int argc, char** argv, AppOptions& o, std::string& error) {
    std::vector<std::string_view> botOnly;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (IsBotOnly(a)) botOnly.push_back(a);
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = Concat("missing value after ", a);
                return false;
            }
            out = argv[++i];
            return true;
        };
        auto intValue = [&](int& out, int min) {
            std::string v;
            if (!value(v)) return false;
            if (!ParseInt(v, out) || out < min) {
                error = Concat("bad value for ", a, ": ", v);
                return false;
            }
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--autoplay") o.autoplay = true;
        else if (a == "--shop") o.shop = true;
        else if (a == "--scene") { if (!value(o.scene)) return false; }
        else if (a == "--frames") { if (!intValue(o.frames, 0)) return false; }
        else if (a == "--width") { if (!intValue(o.width, 1)) return false; }
        else if (a == "--height") { if (!intValue(o.height, 1)) return false; }
        else if (a == "--count") { if (!intValue(o.count, 1)) return false; }
        else if (a == "--data-dir") {
            if (!value(o.dataDir)) return false;
            // An empty folder would quietly mean the player's own store.
            if (o.dataDir.empty()) {
                error = "--data-dir needs a folder (an empty one would be the player's own store)";
                return false;
            }
        }
        else if (a == "--assets") { if (!value(o.assetsDir)) return false; }
        else if (a == "--report") { if (!value(o.report)) return false; }
        else if (a == "--weapon") { if (!value(o.weapon)) return false; }
        else if (a == "--stats") { if (!value(o.stats)) return false; }
        else if (a == "--screenshot") { if (!value(o.screenshot)) return false; }
        else if (a == "--open") { if (!value(o.openPanel)) return false; }
        else if (a == "--seed") {
            int s;
            if (!intValue(s, 0)) return false;
            o.seed = static_cast<uint32_t>(s);
        } else if (a == "--fixed-dt") {
            float f;
            if (!value(v)) return false;
            if (!ParseFloat(v, f) || !(f >= kMinFixedDt && f <= kMaxFixedDt)) {  // also refuses nan
                error = Concat("bad value for --fixed-dt: ", v, " (expected seconds from ", Str(kMinFixedDt), " to ",
                               Str(kMaxFixedDt), ")");
                return false;
            }
            o.fixedDt = f;
        } else if (a == "--levels") {
            if (!value(v)) return false;
            if (!ParseLevels(v, o.levelFrom, o.levelTo)) {
                error = Concat("bad value for --levels: ", v, " (expected A-B, 1 <= A <= B <= ", kMaxLevel, ")");
                return false;
            }
        } else if (a == "--player") {
            if (!value(v)) return false;
            auto kind = BotProfile::Parse(v);
            if (!kind) {
                error = Concat("bad value for --player: ", v, " (expected perfect or human)");
                return false;
            }
            o.player = *kind;
        } else if (a == "--log-level") {
            if (!value(v)) return false;
            if (v == "error") o.logLevel = LogLevel::Error;
            else if (v == "warning") o.logLevel = LogLevel::Warning;
            else if (v == "info") o.logLevel = LogLevel::Info;
            else {
                error = Concat("bad value for --log-level: ", v, " (expected error, warning or info)");
                return false;
            }
        } else if (a == "--help" || a == "-h") {
            error = "help";
            return false;
        } else {
            error = Concat("unknown option ", a);
            return false;
        }
    }
    // --open reads --levels too: the saved level its panel is shown at.
    if (!o.autoplay && !o.openPanel.empty()) std::erase(botOnly, std::string_view("--levels"));
    if (!botOnly.empty() && !o.autoplay) {
        error = Concat(botOnly.front(), " is read only by the bot: add --autoplay");
        return false;
    }
    return true;
}

}  // namespace sk
