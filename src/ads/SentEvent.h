/*
 * Declares the event names and the static calls that send them with a single key and value pair.
 * The level calls all go through SentEventLog, which is also open to callers that need another
 * name or key.
 */
#pragma once
#include <string>

namespace sk {

// The level events, sent to both analytics SDKs.
class SentEvent {
public:
    static constexpr const char* LEVEL = "level;";
    // The level calls pass these strings on unchanged, so editing one changes the event name both
    // services receive.
    static constexpr const char* GAME_START = "game_start";
    static constexpr const char* GAME_COMPLETE = "game_complete";
    static constexpr const char* GAME_FAIL = "game_fail";
    static constexpr const char* UNLOCK_PANEL = "unlock_panel";
    static constexpr const char* SHOP_PANEL = "shop_panel";
    static constexpr const char* SHOP_GETMONEY = "shop_getmoney";
    static constexpr const char* REWARD_LEVEL = "reward_level";
    static constexpr const char* REWARD_MONEY_X3 = "reward_money_x3";
    static constexpr const char* INTERSTITIAL_INGAME = "interstitial_ingame";
    static constexpr const char* INTERSTITIAL_COMPLETE = "interstitial_complete";
    static constexpr const char* INTERSTITIAL_RELOAD = "interstitial_reload";

    // The value is text, so a caller holding a number converts it first.
    static void SentEventLog(std::string eventName, std::string key, std::string value);
    static void GameStart(std::string value);
    static void GameComplete(std::string value);
    static void GameFail(std::string value);
};

}  // namespace sk
