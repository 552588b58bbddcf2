#pragma once

namespace sk {

// SIGTERM and SIGINT ask the game to stop: the next frame quits, and the progress is saved on
// the way out as with a closed window (a phone's system and `kill` give no second chance).
class StopSignal {
public:
    static void Install();
    // The signal that asked for a stop, 0 when none did.
    static int received();
    // "SIGTERM", "SIGINT".
    static const char* Name(int signal);
};

}  // namespace sk
