/*
 * Fixed wording shown to the player when an advertisement, money or weapon is unavailable.
 */
#pragma once

namespace sk {

// Toast texts.
class Messages {
public:
    static constexpr const char* NO_ADS = "No ads now, try later :(";
    static constexpr const char* NO_MONEY = "Not enough money :(";
    static constexpr const char* NO_ARMS = "Not more gun";
};

}  // namespace sk
