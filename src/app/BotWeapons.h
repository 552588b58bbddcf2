#pragma once
#include <string>

#include "platform/math/Vector2.h"

namespace sk {

class Player;
class ScriptedInput;

// A tap the bot is to make, when `tap` is set; `pressed` when a held finger went down.
struct BotShot {
    bool tap = false;
    Vector2 point;
    bool pressed = false;
};

// How the bot uses the weapon in hand, the way a player does: taps for the thrown and fired
// weapons, a throw and then a tap on the detonator for the remote bomb, a finger held on the
// creature for the flamethrower.
class BotWeapons {
public:
    BotWeapons(ScriptedInput* input, int finger) : input_(input), finger_(finger) {}

    // This frame's shot at the creature under `target` (screen pixels). Taps are left to the bot;
    // a held finger is pressed and moved here.
    BotShot Aim(Player* player, Vector2 target);
    // Lifts a held finger.
    void Lift();

    // The weapon record's name of the weapon in the player's hand ("" when none matches).
    static std::string RecordName(const Player* player);
    // Whether the level about to be played forces the reward level's weapon.
    static bool RewardLevel();

private:
    ScriptedInput* input_;
    int finger_;
    bool holding_ = false;
    Vector2 held_;
};

}  // namespace sk
