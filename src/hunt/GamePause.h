#pragma once

namespace sk {

// The level's pause, a state apart from the time scale (advertisements set that back to 1 when
// they close, which must not end a pause). While any reason holds, game time stands still, so
// the level's timers, creatures, camera and routines freeze, and every sound holds where it is.
class GamePause {
public:
    enum Reason : unsigned {
        Menu = 1,      // the pause screen: the HUD's button, or the window or app left
        Settings = 2,  // the settings panel is open
    };

    static void Hold(Reason reason);
    static void Release(Reason reason);
    static bool paused() { return reasons_ != 0; }
    static bool held(Reason reason) { return (reasons_ & reason) != 0; }
    // Every level starts running, whatever the last scene left behind.
    static void Clear();

private:
    static void Apply();
    static inline unsigned reasons_ = 0;
};

}  // namespace sk
