#pragma once

namespace sk {

// Toast and notice texts.
class Messages {
public:
    static constexpr const char* NO_ADS = "No ads now, try later :(";
    static constexpr const char* NO_MONEY = "Not enough money :(";
    static constexpr const char* NO_ARMS = "Not more gun";
    // On the HUD while saves fail.
    static constexpr const char* SAVE_FAILING = "Progress can't be saved on this device right now";
};

}  // namespace sk
