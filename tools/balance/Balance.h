#pragma once
#include <optional>
#include <string>
#include <vector>

namespace sk::tools {

// One level of the track as the balance report plays it: an ordinary level or the reward level
// offered before it.
struct TrackLevel {
    int level = 0;   // the level number the player is at
    bool reward = false;
    int id = 0;      // the record's id
    int levelId = 0;
    int map = 0;
    std::string Label() const;  // "4" or "4R"
};

// What one bot game reported. No line: the bot gave up on it (stuck), counted as lost.
struct GameResult {
    bool stuck = true;
    bool won = false;
    float gameSeconds = 0;
    int shots = 0;
    int coins = 0;
    std::optional<float> leastAttackLeft;
};

// The games of one level and player profile, summed up.
struct Summary {
    int games = 0;
    int wins = 0;
    int stuck = 0;                        // games the bot gave up on
    std::optional<float> meanTimeToWin;  // game seconds over the won games
    float meanShots = 0;                  // over every game
    std::optional<float> meanCoins;       // over the won games
    std::optional<float> leastAttackLeft; // over every game that ended

    static Summary Of(const std::vector<GameResult>& games);
    float winRate() const { return games ? static_cast<float>(wins) / games : 0; }
};

struct LevelRow {
    TrackLevel level;
    Summary perfect, human;
};

// The difficulty curve of both profiles: win rate, mean time to win, least attack time left.
bool WritePlot(const std::vector<LevelRow>& rows, const std::string& file);

}  // namespace sk::tools
