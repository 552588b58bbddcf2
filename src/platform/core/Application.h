#pragma once

namespace sk {

// Whether a person can see and touch the game: false once the window lost focus or was
// minimised, or on a phone once the app went to the background. Only the window's input
// backend writes it, so headless and bot runs always read true.
class Application {
public:
    static bool isFocused() { return focused_; }
    static void SetFocused(bool focused) { focused_ = focused; }

private:
    static inline bool focused_ = true;
};

}  // namespace sk
