/*
 * Turns the command line into an AppOptions and builds the --help text, both driven by one table
 * of option definitions. Define hands the table to CLI11, which splits the arguments and checks
 * that values are present; Parse then walks the table again and lets each given option's apply
 * function check its value and store it. Options are applied in table order, not in the order
 * typed, and the first refusal ends the walk with a message. Rules that involve several options
 * are checked after the walk.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Text.h"

namespace sk {
namespace {

// Past these the run would never end: a level number that overflows, a step that game time
// (a float) cannot add up.
constexpr int kMaxLevel = 100000;
// The help texts in Options() spell out these two limits and kMaxLevel as plain text, so a change
// here needs the same change there. The error messages follow the constants.
constexpr float kMinFixedDt = 0.001f;
constexpr float kMaxFixedDt = 1.0f;

using Apply = std::function<bool(AppOptions&, const std::string& value, std::string& error)>;

// One option: its name, the word for its value (none for a switch), its help, and what its value
// does to the options. `botOnly` options are refused without --autoplay: they would be ignored.
struct OptionDef {
    const char* name;
    // Null makes Define register a flag and Parse pass an empty value; otherwise this word is
    // shown after the name in the help.
    const char* value;
    const char* help;
    // Returns false to refuse the value, and must then have set error, which Parse hands on
    // unchanged.
    Apply apply;
    bool botOnly = false;
};

// The assignment yields true, so one expression sets the field and reports success.
Apply Switch(bool AppOptions::*field) {
    return [field](AppOptions& o, const std::string&, std::string&) { return (o.*field = true); };
}

Apply Word(std::string AppOptions::*field) {
    return [field](AppOptions& o, const std::string& v, std::string&) {
        o.*field = v;
        return true;
    };
}

// The lambda keeps name as a bare pointer, so it must outlive the table; the string literals used
// there do.
Apply Number(const char* name, int AppOptions::*field, int min) {
    return [=](AppOptions& o, const std::string& v, std::string& error) {
        // The number goes straight into the field before the minimum is checked. With min 1,
        // "--count 0" parses, stores 0 and is then refused, so the options must not be used after
        // a failure.
        if (ParseInt(v, o.*field) && o.*field >= min) return true;
        error = Concat("bad value for ", name, ": ", v);
        return false;
    };
}

bool Seed(AppOptions& o, const std::string& v, std::string& error) {
    int s;
    // The sign is checked before the cast to unsigned, where -1 would wrap to 4294967295. s has no
    // initial value and is read only once ParseInt has succeeded.
    if (!ParseInt(v, s) || s < 0) {
        error = Concat("bad value for --seed: ", v);
        return false;
    }
    o.seed = static_cast<uint32_t>(s);
    return true;
}

bool DataDir(AppOptions& o, const std::string& v, std::string& error) {
    // An empty folder would quietly mean the player's own store.
    if (v.empty()) {
        error = "--data-dir needs a folder (an empty one would be the player's own store)";
        return false;
    }
    o.dataDir = v;
    return true;
}

bool FixedDt(AppOptions& o, const std::string& v, std::string& error) {
    float f;
    if (!ParseFloat(v, f) || !(f >= kMinFixedDt && f <= kMaxFixedDt)) {  // also refuses nan
        error = Concat("bad value for --fixed-dt: ", v, " (expected seconds from ", Str(kMinFixedDt), " to ",
                       Str(kMaxFixedDt), ")");
        return false;
    }
    o.fixedDt = f;
    return true;
}

bool Levels(AppOptions& o, const std::string& v, std::string& error) {
    if (AppOptions::ParseLevels(v, o.levelFrom, o.levelTo)) return true;
    error = Concat("bad value for --levels: ", v, " (expected A-B, 1 <= A <= B <= ", kMaxLevel, ")");
    return false;
}

bool Player(AppOptions& o, const std::string& v, std::string& error) {
    auto kind = BotProfile::Parse(v);
    if (!kind) {
        error = Concat("bad value for --player: ", v, " (expected perfect or human)");
        return false;
    }
    o.player = *kind;
    return true;
}

bool Level(AppOptions& o, const std::string& v, std::string& error) {
    if (v == "error") o.logLevel = LogLevel::Error;
    else if (v == "warning") o.logLevel = LogLevel::Warning;
    else if (v == "info") o.logLevel = LogLevel::Info;
    else {
        error = Concat("bad value for --log-level: ", v, " (expected error, warning or info)");
        return false;
    }
    return true;
}

// The command line, once: the parser, --help and the README's list all come from it.
const std::vector<OptionDef>& Options() {
    // Built on the first call and kept until exit, so the pointers Find returns stay valid. Row
    // order is also the order of the help, of applying the values, and of choosing which bot
    // option an error names.
    static const std::vector<OptionDef> options{
        {"--headless", nullptr, "no window, null renderer, silent audio, fixed step", Switch(&AppOptions::headless)},
        {"--scene", "NAME", "the first scene (default Boot): assets/Scenes/NAME.json", Word(&AppOptions::scene)},
        {"--frames", "N", "stop after N frames (default: until the game quits)",
         Number("--frames", &AppOptions::frames, 0)},
        {"--fixed-dt", "SECONDS", "step length, 0.001 to 1 (headless default 1/60)", FixedDt},
        {"--seed", "S", "the seed of the one random source (default 1)", Seed},
        {"--data-dir", "DIR",
         "where the preferences database lives (not empty)\n"
         "(default $XDG_DATA_HOME/skitter/, else ~/.local/share/skitter/;\n"
         "for --autoplay and --open the bot/ folder inside it)",
         DataDir},
        {"--assets", "DIR", "the asset root (default: the assets/ folder found from the executable)",
         Word(&AppOptions::assetsDir)},
        {"--width", "W", "window width (default 405; headless screen 720)", Number("--width", &AppOptions::width, 1)},
        {"--height", "H", "window height (default 720; headless screen 1280)",
         Number("--height", &AppOptions::height, 1)},
        {"--screenshot", "FILE.png", "render offscreen and write the last frame", Word(&AppOptions::screenshot)},
        {"--autoplay", nullptr, "the bot plays through the game's own input", Switch(&AppOptions::autoplay)},
        {"--levels", "A-B",
         "stores \"Level\" = A and plays until the saved level passes B\n"
         "(B at most 100000); gives up on a level lost 3 times in a row",
         Levels, true},
        {"--count", "N", "plays N games from the saved progress", Number("--count", &AppOptions::count, 1), true},
        {"--report", "FILE", "one JSON object per level", Word(&AppOptions::report), true},
        {"--player", "perfect|human",
         "how the bot plays (default perfect: sees, turns and aims at once);\n"
         "human waits 0.3 s before acting on what it sees, drags at most\n"
         "2,000 reference pixels a second and taps with a random spread of\n"
         "12 reference pixels plus 0.15 s of the creature's on-screen movement\n"
         "(drawn from its own generator seeded by --seed: runs repeat)",
         Player, true},
        {"--shop", nullptr,
         "also opens the shop at the first level start whose coins cover\n"
         "the price, buys a random weapon and plays on with it",
         Switch(&AppOptions::shop), true},
        {"--weapon", "NAME", "every ordinary level with the weapon record NAME (see below)", Word(&AppOptions::weapon)},
        {"--open", "PANEL",
         "opens a play scene panel after the first frame (with --scene\n"
         "PlayScene): shop, shop-epic, manual, unlock, debug or hud;\n"
         "--levels N sets the saved level first",
         Word(&AppOptions::openPanel)},
        {"--log-level", "LEVEL", "error, warning or info (default): the lowest log level written", Level},
        {"--stats", "FILE",
         "at exit: frame count, mean, p99 and worst frame time (ms) and peak\n"
         "memory (MB) as one JSON object (the --report lines never hold times)",
         Word(&AppOptions::stats)},
    };
    return options;
}

const OptionDef* Find(std::string_view name) {
    for (const OptionDef& def : Options())
        if (name == def.name) return &def;
    return nullptr;
}

// The help in the README's layout: the bot's own options indented under --autoplay.
class Help : public CLI::Formatter {
public:
    // The widest entry, "--player perfect|human" with its two-space bot indent, takes 24
    // characters, which leaves a gap before the help text.
    Help() { column_width(29); }
    // Replaces CLI11's usage line and group headings with one flat list in the order of
    // definition. make_option calls back into the two overrides below for the left column.
    std::string make_help(const CLI::App* app, std::string, CLI::AppFormatMode) const override {
        std::string out = "usage: skitter [options]\n";
        for (const CLI::Option* opt : app->get_options()) out += make_option(opt, false);
        return out;
    }
    std::string make_option_name(const CLI::Option* opt, bool) const override {
        // Null for the help flag, which Define adds itself and the table does not hold.
        const OptionDef* def = Find(opt->get_name());
        return (def && def->botOnly ? "  " : "") + opt->get_name(false, true);
    }
    std::string make_option_opts(const CLI::Option* opt) const override {
        return opt->get_type_name().empty() ? "" : " " + opt->get_type_name();
    }
};

void Define(CLI::App& app) {
    app.set_help_flag("-h,--help", "this list");
    app.formatter(std::make_shared<Help>());
    // Unknown words are collected instead of thrown as an error, so Parse can report them in its
    // own wording.
    app.allow_extras();
    // New options copy these defaults when they are added, so this has to come before the loop.
    // Under CLI11's default policy a repeated value option would be an error.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    for (const OptionDef& def : Options()) {
        if (!def.value) {
            app.add_flag(def.name, def.help);
        } else {
            app.add_option(def.name, def.help)->type_name(def.value)->allow_extra_args(false);
        }
    }
}

// CLI11's "--scene: 1 required NAME missing" in the game's words.
std::string MissingValue(const std::string& what) {
    // Without a colon, find returns npos and the whole text is kept.
    return Concat("missing value after ", what.substr(0, what.find(':')));
}

}  // namespace

std::string AppOptions::Usage() {
    CLI::App app("", "skitter");
    Define(app);
    return app.help();
}

bool AppOptions::ParseLevels(std::string_view value, int& from, int& to) {
    auto parts = Split(value, '-');
    // A single number stands for both ends: "5" becomes 5 to 5. "1-2-3" splits into three parts
    // and is refused, as is "7-3", because the end lies below the start.
    if (parts.size() == 1) parts.push_back(parts[0]);
    return parts.size() == 2 && ParseInt(parts[0], from) && ParseInt(parts[1], to) && from >= 1 && to >= from &&
           to <= kMaxLevel;
}

bool AppOptions::Parse(int argc, char** argv, AppOptions& o, std::string& error) {
    CLI::App app("", "skitter");
    Define(app);
    try {
        // CallForHelp and ArgumentMismatch both derive from ParseError, so the general handler
        // must stay last or it would take their cases.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        error = "help";
        return false;
    } catch (const CLI::ArgumentMismatch& e) {
        error = MissingValue(e.what());
        return false;
    } catch (const CLI::ParseError& e) {
        error = e.what();
        return false;
    }
    if (!app.remaining().empty()) {
        error = Concat("unknown option ", app.remaining().front());
        return false;
    }
    std::vector<std::string_view> botOnly;
    for (const OptionDef& def : Options()) {
        const CLI::Option* opt = app.get_option(def.name);
        // An option that was not given keeps the value already in o; applying a switch here would
        // turn it on.
        if (opt->count() == 0) continue;
        if (def.botOnly) botOnly.push_back(def.name);
        // The results hold every value typed, so the last one wins: "--seed 1 --seed 2" gives 2.
        std::string value = def.value && !opt->results().empty() ? opt->results().back() : std::string();
        if (!def.apply(o, value, error)) return false;
    }
    // --open reads --levels too: the saved level its panel is shown at.
    if (!o.autoplay && !o.openPanel.empty()) std::erase(botOnly, std::string_view("--levels"));
    // This waits for the end of the loop because --open comes after --levels in the table. Without
    // --autoplay, "--open shop --levels 5" passes, while "--open shop --count 2" is refused and
    // names --count.
    if (!botOnly.empty() && !o.autoplay) {
        error = Concat(botOnly.front(), " is read only by the bot: add --autoplay");
        return false;
    }
    return true;
}

}  // namespace sk
