#pragma once
#include <functional>

namespace sk {

// What the autoplay bot does on the panels: claims every unlock the unlock panel offers
// (watching the advertisement where one is asked) and, with --shop, buys one random weapon at
// the first level start whose coins cover the price. It names the widget to tap; the bot taps.
class BotPanels {
public:
    // Whether a panel has been on screen for at least `seconds`.
    using Settled = std::function<bool(const char* panel, float seconds)>;

    explicit BotPanels(bool shop) : shop_(shop) {}

    void NewGame() { unlockAdTried_ = false; }
    // Before the level starts, asked when a tap is due: the widget to tap, "" to wait, or
    // nullptr to go on to the start button.
    const char* BeforeStart(const Settled& settled);
    // On the unlock panel: the widget to tap, or nullptr to wait.
    const char* OnUnlockPanel(const Settled& settled);

    static constexpr const char* UNLOCK_PANEL = "UnlockPanel/Panel";

private:
    enum class Shop { Waiting, Opening, Closing, Done };
    bool shop_;
    Shop state_ = Shop::Waiting;
    bool unlockAdTried_ = false;
};

}  // namespace sk
