#pragma once

namespace sk {

enum class CursorLockMode { None, Locked };

// The mouse cursor. A locked cursor is hidden and held in the middle of the screen; "Mouse X"
// and "Mouse Y" still report its motion. The window backend applies the state each frame.
class Cursor {
public:
    static CursorLockMode lockState() { return lockState_; }
    static void SetLockState(CursorLockMode mode) { lockState_ = mode; }
    static bool visible() { return visible_; }
    static void SetVisible(bool visible) { visible_ = visible; }

private:
    static inline CursorLockMode lockState_ = CursorLockMode::None;
    static inline bool visible_ = true;
};

}  // namespace sk
