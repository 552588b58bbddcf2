#pragma once
#include <vector>

#include "platform/input/InputBackend.h"

namespace sk {

// Input from a script: tests and the bot queue events, and the next frame's poll delivers them
// in order. A press and a release queued together land in consecutive frames (Input spreads
// them), so Tap(pos) is a touch that begins in the next frame and ends in the one after.
// Positions are screen pixels, origin bottom-left.
class ScriptedInput final : public InputBackend {
public:
    // Installs a new scripted backend as Input's and returns it (Input owns it).
    static ScriptedInput* Install();

    void TouchBegin(int fingerId, Vector2 position);
    void TouchMove(int fingerId, Vector2 position);
    void TouchEnd(int fingerId, Vector2 position);
    void TouchEnd(int fingerId);  // where it was
    void TouchCancel(int fingerId);
    void Tap(Vector2 position, int fingerId = 0);

    void MouseMove(Vector2 position);
    void MouseDown(Vector2 position, int button = 0);  // moves there first
    void MouseUp(Vector2 position, int button = 0);
    void MouseUp(int button = 0);                      // where the pointer is

    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);

    void Poll(std::vector<InputEvent>& out) override;

private:
    void Queue(InputEvent::Type type, int id, Vector2 position, Vector2 delta = {}, KeyCode key = KeyCode::None);
    Vector2 FingerPosition(int fingerId) const;

    std::vector<InputEvent> queued_;
    Vector2 mouse_;
    std::vector<std::pair<int, Vector2>> fingers_;  // last queued position of each finger down
};

}  // namespace sk
