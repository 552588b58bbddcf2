// balance --assets DIR --seeds N --out DIR [--levels A-B] [--jobs J]: the bot plays every
// level of the track (ordinary and reward) on seeds 1..N with the perfect and the human player
// profile, one `skitter` process per game (found next to this tool), and writes balance.csv
// and balance.png (the difficulty curve) under DIR.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "balance/Balance.h"
#include "data/DataManager.h"
#include "data/G.h"
#include "data/GameData.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Text.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/io/Resources.h"
#include "app/AppOptions.h"
#include "app/Runtime.h"

extern char** environ;

namespace fs = std::filesystem;

namespace sk::tools {
namespace {

constexpr const char* kUsage = "usage: balance --assets DIR --seeds N --out DIR [--levels A-B] [--jobs J]\n";
constexpr const char* kProfiles[] = {"perfect", "human"};
constexpr float kFairWinRate = 0.7f;  // the human profile should win at least this often

struct Options {
    std::string assets, out;
    int seeds = 0;
    // The default range takes in every level from 1 up to a bound far above real level numbers.
    int levelFrom = 1, levelTo = 1 << 30;
    // 0 means not given; main then derives it from the number of processor threads.
    int jobs = 0;
};

// One game to play: a level, a seed and a profile, in a data directory of its own.
struct Game {
    size_t row = 0;
    int seed = 0;
    int profile = 0;  // index into kProfiles
    // A directory per game keeps saved data, log and report apart while several games run at once.
    fs::path dir;
    std::optional<GameResult> result;  // empty until read
};

// Reads pairs of option and value; an option without a value, an unknown one or a bad number
// fails. Seeds and the output folder are required, while the asset folder may stay empty because
// main looks for it then. A repeated option overrides the earlier one.
bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (i + 1 >= argc) return false;
        std::string v = argv[++i];
        if (a == "--assets") o.assets = v;
        else if (a == "--out") o.out = v;
        else if (a == "--seeds") { if (!ParseInt(v, o.seeds) || o.seeds < 1) return false; }
        else if (a == "--jobs") { if (!ParseInt(v, o.jobs) || o.jobs < 1) return false; }
        else if (a == "--levels") { if (!AppOptions::ParseLevels(v, o.levelFrom, o.levelTo)) return false; }
        else return false;
    }
    return o.seeds > 0 && !o.out.empty();
}

// The track as a player meets it: by level number, a pending reward level before its ordinary one.
std::vector<TrackLevel> ReadTrack(const GameData& gd, const Options& o) {
    std::vector<TrackLevel> track;
    // Sorts pointers so that the game data keeps its own order; they stay valid because gd is not
    // changed here.
    std::vector<const LevelData*> levels;
    for (const LevelData& l : gd.levels) levels.push_back(&l);
    std::sort(levels.begin(), levels.end(), [](auto* a, auto* b) { return a->id < b->id; });
    for (const LevelData* l : levels) {
        if (l->id < o.levelFrom || l->id > o.levelTo) continue;
        // Both entries carry the ordinary level's number but keep their own record ids. A level 5
        // with a reward record gives 5R, then 5, and the range given by --levels takes in or
        // leaves out both together.
        if (gd.IsRewardLevel(l->id)) {
            LevelData r = gd.GetRewardLevel(l->id);
            track.push_back({l->id, true, r.id, r.levelId, r.map});
        }
        track.push_back({l->id, false, l->id, l->levelId, l->map});
    }
    return track;
}

fs::path FindSkitter(const char* argv0) {
    std::error_code ec;
    // The link names the running executable even if the tool was started through PATH, where argv0
    // may hold no folder. It serves only as the fallback.
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) self = fs::absolute(argv0, ec);
    return self.parent_path() / "skitter";
}

// Starts one game: the arguments go to the process as they are, never through a shell.
pid_t Start(const fs::path& skitter, const Options& o, const TrackLevel& level, Game& game) {
    std::error_code ec;
    // Clears what an earlier run left. An old report.jsonl could otherwise be read as the result
    // of this game, and old progress would change what is played.
    fs::remove_all(game.dir, ec);
    fs::create_directories(game.dir, ec);
    // An ordinary level whose reward level comes first: mark the reward level as played.
    PlayerPrefs::SetDataDirectory(game.dir.string());
    if (!level.reward && G::dc.gd && G::dc.gd->IsRewardLevel(level.level))
        PlayerPrefs::SetInt(Concat(G::REWARD_LEVEL, level.level), 1);
    // The preferences are closed before the child starts on the same directory.
    PlayerPrefs::Close();

    // A range of a single level, such as 4-4, together with a count of 1 keeps the process to one
    // game.
    const std::string levels = Concat(level.level, "-", level.level);
    std::vector<std::string> args = {skitter.string(), "--headless", "--autoplay", "--levels", levels,
                                     "--count", "1", "--seed", Str(game.seed), "--player",
                                     kProfiles[game.profile], "--assets", o.assets, "--data-dir",
                                     game.dir.string(), "--report", (game.dir / "report.jsonl").string()};
    // These pointers lead into the strings of args, so args must stay unchanged until posix_spawn
    // has returned. The closing null marks the end of the list.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    const std::string log = (game.dir / "log.txt").string();
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Sends stderr to wherever stdout goes at this point, so it has to come after the log file is
    // opened as descriptor 1.
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t pid = -1;
    // posix_spawn reports failure through its return value. It takes argv[0] as a path without
    // searching PATH, and the game inherits this tool's environment.
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

// Empty for a missing key, a null or anything else that is not a number, so that no value stays
// distinct from 0.
std::optional<float> OptionalNumber(const nlohmann::json& line, const char* key) {
    auto it = line.find(key);
    if (it == line.end() || !it->is_number()) return std::nullopt;
    return it->get<float>();
}

// The game's report line; no line (the bot gave up) is a loss.
GameResult ReadResult(const Game& game) {
    // Starts as stuck; the flag is cleared only once a JSON object has been read.
    GameResult r;
    std::ifstream in(game.dir / "report.jsonl");
    std::string text;
    if (!std::getline(in, text)) return r;
    // With exceptions turned off, broken text gives a discarded value, which is not an object and
    // so counts as stuck too.
    nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
    if (!line.is_object()) return r;
    r.stuck = false;
    r.won = line.value("result", "") == "won";
    r.gameSeconds = OptionalNumber(line, "gameSeconds").value_or(0);
    r.shots = line.value("shots", 0);
    r.coins = line.value("coins", 0);
    // Stays empty if the report has no number here, which Summary::Of treats differently from 0.
    r.leastAttackLeft = OptionalNumber(line, "leastAttackLeft");
    return r;
}

// Two decimals, or an empty cell for no value, so that a level without a win does not look like
// one won in 0 seconds.
std::string Fixed(std::optional<float> v) {
    if (!v) return "";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", *v);
    return buf;
}

// Writes two lines per level, perfect before human. The order column counts track positions from
// 1, which keeps 4R and 4 apart and in sequence. Returns false if the file could not be opened or
// a write has failed.
bool WriteCsv(const std::vector<LevelRow>& rows, const fs::path& file) {
    std::ofstream out(file, std::ios::trunc);
    out << "order,level,reward,id,levelId,map,player,games,wins,stuck,win_rate,mean_time_to_win,mean_shots,mean_coins,"
           "least_attack_left\n";
    for (size_t i = 0; i < rows.size(); ++i) {
        const LevelRow& row = rows[i];
        for (int p = 0; p < 2; ++p) {
            const Summary& s = p == 0 ? row.perfect : row.human;
            const TrackLevel& l = row.level;
            out << i + 1 << ',' << l.level << ',' << (l.reward ? 1 : 0) << ',' << l.id << ',' << l.levelId << ','
                << l.map << ',' << kProfiles[p] << ',' << s.games << ',' << s.wins << ',' << s.stuck << ',' << Fixed(s.winRate()) << ','
                << Fixed(s.meanTimeToWin) << ',' << Fixed(s.meanShots) << ',' << Fixed(s.meanCoins) << ','
                << Fixed(s.leastAttackLeft) << '\n';
        }
    }
    return static_cast<bool>(out);
}

}  // namespace

std::string TrackLevel::Label() const { return reward ? Concat(level, "R") : Str(level); }

// Example: wins of 10 s and 20 s, one loss and one stuck game give 4 games, 2 wins, 1 stuck, a win
// rate of 0.5 and a mean time of 15 s. The loss sets the least attack time to 0, while the stuck
// game leaves that figure alone. Shots are averaged over all four.
Summary Summary::Of(const std::vector<GameResult>& games) {
    Summary s;
    float time = 0, shots = 0, coins = 0;
    for (const GameResult& g : games) {
        ++s.games;
        shots += static_cast<float>(g.shots);
        if (g.stuck) {
            ++s.stuck;
            continue;
        }
        // A lost game had an attacker at 0; a won one that saw none says nothing.
        const std::optional<float> left = g.won ? g.leastAttackLeft : std::optional<float>(0.0f);
        if (left && (!s.leastAttackLeft || *left < *s.leastAttackLeft)) s.leastAttackLeft = left;
        if (!g.won) continue;
        ++s.wins;
        time += g.gameSeconds;
        coins += static_cast<float>(g.coins);
    }
    if (s.games) s.meanShots = shots / static_cast<float>(s.games);
    // Without a win the two means stay empty, which gives blank cells in the table and gaps in the
    // chart.
    if (s.wins) {
        s.meanTimeToWin = time / static_cast<float>(s.wins);
        s.meanCoins = coins / static_cast<float>(s.wins);
    }
    return s;
}

}  // namespace sk::tools

// Works in stages: check options and paths, read the track, play all games in parallel, sum them
// up, then write and print the results. Returns 2 for bad options, a missing asset folder or a
// missing game program, and 1 when a later stage fails. Levels below the fair win rate are only
// printed and do not change the exit code.
int main(int argc, char** argv) {
    using namespace sk;
    using namespace sk::tools;
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (o.assets.empty()) o.assets = Runtime::FindAssets(argv[0]);
    std::error_code ec;
    o.assets = fs::absolute(o.assets, ec).string();
    if (!fs::is_directory(o.assets, ec)) {
        std::fprintf(stderr, "balance: no asset folder at %s\n", o.assets.c_str());
        return 2;
    }
    const fs::path skitter = FindSkitter(argv[0]);
    // Checked before any work, since every game needs this program.
    if (access(skitter.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "balance: the game is not next to this tool: %s\n", skitter.c_str());
        return 2;
    }
    // Half of the hardware threads, held between 1 and 8: 12 threads give 6 jobs, 32 give 8. An
    // unknown count is reported as 0 and gives 1.
    if (o.jobs == 0) o.jobs = static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 8u));

    Engine::Init();
    Resources::SetRoot(o.assets);
    // The asset root has to be set before this read. The data stays in G::dc because Start asks it
    // for reward levels.
    G::dc.gd = DataManager::GetInstance().ReadObject<GameData>("game_data");
    if (!G::dc.gd) {
        std::fprintf(stderr, "balance: %s/game_data.json cannot be read\n", o.assets.c_str());
        return 1;
    }
    G::dc.gd->Init();
    const std::vector<TrackLevel> track = ReadTrack(*G::dc.gd, o);
    if (track.empty()) {
        std::fprintf(stderr, "balance: no level in %d-%d\n", o.levelFrom, o.levelTo);
        return 1;
    }

    const fs::path out = fs::absolute(o.out, ec);
    fs::create_directories(out / "runs", ec);
    // One entry per level, profile and seed, in a folder such as runs/human/level_4R_seed2. The
    // list keeps its size from here on, as the running games are tracked by index.
    std::vector<Game> games;
    for (size_t row = 0; row < track.size(); ++row)
        for (int profile = 0; profile < 2; ++profile)
            for (int seed = 1; seed <= o.seeds; ++seed)
                games.push_back({row, seed, profile,
                                 out / "runs" / kProfiles[profile] / Concat("level_", track[row].Label(), "_seed", seed)});
    std::printf("balance: %zu levels x %d seeds x 2 profiles = %zu games, %d at a time\n", track.size(), o.seeds,
                games.size(), o.jobs);
    std::fflush(stdout);

    // Maps each live process to its index in games, since processes end in any order.
    std::map<pid_t, size_t> running;
    size_t next = 0, failedToStart = 0;
    // Fills the free places up to the job limit, then waits for one process to end, and repeats
    // until no game is left to start or running.
    while (next < games.size() || !running.empty()) {
        while (next < games.size() && static_cast<int>(running.size()) < o.jobs) {
            pid_t pid = Start(skitter, o, track[games[next].row], games[next]);
            if (pid > 0) running[pid] = next;
            else ++failedToStart;
            ++next;
        }
        // Nothing is running only if the last starts failed and the list is used up, so this ends
        // the loop instead of waiting for a child that does not exist.
        if (running.empty()) continue;
        int status = 0;
        pid_t done = waitpid(-1, &status, 0);
        auto it = running.find(done);
        if (it == running.end()) continue;
        // Read only after the process has ended, when its report is complete. The exit status is
        // not consulted; the report alone decides.
        games[it->second].result = ReadResult(games[it->second]);
        running.erase(it);
    }
    // Comes after the last Start, which still needs the preferences and the game data.
    Engine::Shutdown();
    // One failed start gives up the whole report, so that no table is written from an incomplete
    // set of games.
    if (failedToStart) {
        std::fprintf(stderr, "balance: %zu games could not be started (%s)\n", failedToStart, skitter.c_str());
        return 1;
    }

    std::vector<LevelRow> rows;
    for (const TrackLevel& level : track) rows.push_back({level, {}, {}});
    // Two lists per level side by side: row * 2 for perfect and row * 2 + 1 for human, so the
    // human games of row 3 are in list 7.
    std::vector<std::vector<GameResult>> byRow(track.size() * 2);
    for (const Game& g : games) byRow[g.row * 2 + g.profile].push_back(g.result.value_or(GameResult{}));
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].perfect = Summary::Of(byRow[i * 2]);
        rows[i].human = Summary::Of(byRow[i * 2 + 1]);
    }
    // The chart is not attempted if the table could not be written.
    if (!WriteCsv(rows, out / "balance.csv") || !WritePlot(rows, (out / "balance.png").string())) {
        std::fprintf(stderr, "balance: cannot write under %s\n", out.c_str());
        return 1;
    }

    std::printf("%-6s %-9s %-18s %-18s %s\n", "level", "record", "perfect wins", "human wins", "human time to win");
    std::vector<std::string> unfair;
    for (const LevelRow& r : rows) {
        // Gives text such as 3/5 (1 stuck); the bracket is left out when no game was stuck.
        auto wins = [](const Summary& s) {
            return Concat(s.wins, "/", s.games, s.stuck ? Concat(" (", s.stuck, " stuck)") : std::string());
        };
        std::printf("%-6s %-9s %-18s %-18s %s\n", r.level.Label().c_str(), Concat("Level_", r.level.levelId).c_str(),
                    wins(r.perfect).c_str(), wins(r.human).c_str(), Fixed(r.human.meanTimeToWin).c_str());
        // Stuck games lower this rate because they count as played but not won. With ten seeds, 6
        // wins put the level on the list and 7 do not.
        if (r.human.winRate() < kFairWinRate) unfair.push_back(r.level.Label());
    }
    std::printf("balance: wrote %s and %s\n", (out / "balance.csv").c_str(), (out / "balance.png").c_str());
    if (!unfair.empty()) {
        std::printf("balance: the human profile wins less than %d%% of level %s\n",
                    static_cast<int>(kFairWinRate * 100), Join(unfair, ", ").c_str());
    }
    return 0;
}
