/*
 * Turns scripted calls into input events and holds them until the next poll, which takes the whole
 * batch in call order. The finger and pointer positions kept here follow the calls as they are
 * queued, not what has been polled, so a later call can fill in a position or a motion the script
 * left out.
 */
#include "platform/input/scripted/ScriptedInput.h"

#include <algorithm>
#include <memory>

#include "platform/input/Input.h"

namespace sk {

ScriptedInput* ScriptedInput::Install() {
    auto backend = std::make_unique<ScriptedInput>();
    // Taken before the move, which leaves the local pointer null.
    ScriptedInput* raw = backend.get();
    Input::SetBackend(std::move(backend));
    return raw;
}

void ScriptedInput::Queue(InputEvent::Type type, int id, Vector2 position, Vector2 delta, KeyCode key) {
    InputEvent e;
    e.type = type;
    e.id = id;
    e.position = position;
    e.delta = delta;
    e.key = key;
    queued_.push_back(e);
}

Vector2 ScriptedInput::FingerPosition(int fingerId) const {
    for (const auto& [id, pos] : fingers_)
        if (id == fingerId) return pos;
    // A finger that is not down gives a default position.
    return {};
}

void ScriptedInput::TouchBegin(int fingerId, Vector2 position) {
    fingers_.emplace_back(fingerId, position);
    Queue(InputEvent::Type::FingerDown, fingerId, position);
}

void ScriptedInput::TouchMove(int fingerId, Vector2 position) {
    for (auto& [id, pos] : fingers_)
        if (id == fingerId) pos = position;
    Queue(InputEvent::Type::FingerMove, fingerId, position);
}

void ScriptedInput::TouchEnd(int fingerId, Vector2 position) {
    std::erase_if(fingers_, [fingerId](const auto& f) { return f.first == fingerId; });
    Queue(InputEvent::Type::FingerUp, fingerId, position);
}

void ScriptedInput::TouchEnd(int fingerId) { TouchEnd(fingerId, FingerPosition(fingerId)); }

void ScriptedInput::TouchCancel(int fingerId) {
    // Read before the finger is erased, or its position would be lost.
    Vector2 at = FingerPosition(fingerId);
    std::erase_if(fingers_, [fingerId](const auto& f) { return f.first == fingerId; });
    Queue(InputEvent::Type::FingerCancel, fingerId, at);
}

void ScriptedInput::Tap(Vector2 position, int fingerId) {
    TouchBegin(fingerId, position);
    TouchEnd(fingerId, position);
}

void ScriptedInput::MouseMove(Vector2 position) {
    // The motion is measured from the old pointer, so mouse_ changes afterwards: from (100, 100)
    // to (130, 90) the delta is (30, -10).
    Queue(InputEvent::Type::MouseMove, 0, position, position - mouse_);
    mouse_ = position;
}

void ScriptedInput::MouseDown(Vector2 position, int button) {
    if (position != mouse_) MouseMove(position);
    Queue(InputEvent::Type::MouseDown, button, position);
}

void ScriptedInput::MouseUp(Vector2 position, int button) {
    // Pointer already there: no motion event is queued.
    if (position != mouse_) MouseMove(position);
    Queue(InputEvent::Type::MouseUp, button, position);
}

void ScriptedInput::MouseUp(int button) { MouseUp(mouse_, button); }

void ScriptedInput::KeyDown(KeyCode key) { Queue(InputEvent::Type::KeyDown, 0, {}, {}, key); }
void ScriptedInput::KeyUp(KeyCode key) { Queue(InputEvent::Type::KeyUp, 0, {}, {}, key); }

void ScriptedInput::Poll(std::vector<InputEvent>& out) {
    out.insert(out.end(), queued_.begin(), queued_.end());
    // Without this the next poll would deliver the same events again.
    queued_.clear();
}

}  // namespace sk
