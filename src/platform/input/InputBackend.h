#pragma once
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

namespace sk {

// One raw happening from a device, in screen pixels (origin bottom-left).
struct InputEvent {
    enum class Type { FingerDown, FingerMove, FingerUp, FingerCancel, MouseMove, MouseDown, MouseUp, KeyDown, KeyUp };
    Type type = Type::MouseMove;
    int id = 0;           // finger id, or mouse button (0 left, 1 right, 2 middle)
    Vector2 position;     // fingers and mouse
    Vector2 delta;        // MouseMove: the pointer's motion (also while the cursor is locked)
    KeyCode key = KeyCode::None;
};

// Where input comes from: a device layer (SDL) or a script (tests, the bot). Input asks it
// once per frame, at the start of the frame, for everything that happened since the last ask.
class InputBackend {
public:
    virtual ~InputBackend() = default;
    virtual void Poll(std::vector<InputEvent>& out) = 0;
};

}  // namespace sk
