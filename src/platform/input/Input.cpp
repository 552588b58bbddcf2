/*
 * Turns the backend's events into input state that holds still for a frame. InputSystem calls
 * Input::Poll at the start of a frame; it clears the one-frame flags, applies the events, settles
 * the fingers and eases the axes, and the query functions then read the result. An event that
 * would hide an earlier change of the same frame is carried over to the next Poll, so a quick tap
 * or click is still seen as a press and then a release. SetBackend must come first, as it
 * registers the system with the engine.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <bitset>
#include <set>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

namespace sk {
namespace {

constexpr int kMouseButtons = 3;
// Bounds the key bitsets: codes 1 to 511 have a slot, and KeySlot turns down the rest.
constexpr int kKeySlots = 512;
// At 60 frames a second a step is 3 / 60 = 0.05, so a held key takes 20 frames, a third of a
// second, to go from 0 to 1.
constexpr float kAxisSensitivity = 3.0f;  // per second towards the pressed direction
constexpr float kAxisGravity = 3.0f;      // per second back to rest
// Scales the frame's mouse motion for the "Mouse X" and "Mouse Y" axes: a delta of 25 reads as
// 2.5.
constexpr float kMouseAxisPerPixel = 0.1f;

struct Finger {
    Touch touch;
    Vector2 previous;      // position at the end of the previous frame
    // While set, a further down, up or cancel of this finger has to wait, and SettleFingers leaves
    // the phase as it is.
    bool changed = false;  // began, ended or was cancelled this frame
};

class InputSystem final : public EngineSystem {
public:
    void OnFrameBegin() override { Input::Poll(); }
};

struct State {
    std::unique_ptr<InputBackend> backend;
    InputSystem system;
    std::vector<InputEvent> carried;  // events held back for the next frame
    std::vector<Finger> fingers;      // in the order they went down
    // What the queries hand out: copies of the tracked fingers, cut to the first one when
    // multi-touch is off.
    std::vector<Touch> reported;
    bool multiTouch = true;

    Vector2 mouse;
    Vector2 mouseDelta;
    bool buttonHeld[kMouseButtons] = {};
    bool buttonDown[kMouseButtons] = {};
    bool buttonUp[kMouseButtons] = {};
    std::bitset<kKeySlots> keyHeld, keyDown, keyUp;
    float horizontal = 0, vertical = 0;

    std::function<bool(int)> overWidget;
    std::set<std::string, std::less<>> unknownAxes;

    // Drops whatever is held or waiting, so a key held under one backend does not stay down under
    // the next. The mouse position, the multi-touch setting, the widget query and the axis names
    // already reported are kept.
    void ClearFrameState() {
        carried.clear();
        fingers.clear();
        reported.clear();
        mouseDelta = {};
        std::fill(std::begin(buttonHeld), std::end(buttonHeld), false);
        std::fill(std::begin(buttonDown), std::end(buttonDown), false);
        std::fill(std::begin(buttonUp), std::end(buttonUp), false);
        keyHeld.reset();
        keyDown.reset();
        keyUp.reset();
        horizontal = vertical = 0;
    }
};

State& S() {
    static State s;
    return s;
}

// Returns -1 for a code without a slot, 0 included; callers must test for that before they index
// the bitsets.
int KeySlot(KeyCode key) {
    int k = static_cast<int>(key);
    return k > 0 && k < kKeySlots ? k : -1;
}

Finger* FindFinger(int id) {
    for (Finger& f : S().fingers)
        if (f.touch.fingerId == id) return &f;
    return nullptr;
}

bool Finished(const Finger& f) { return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled; }

// Applies one event to this frame's state. False when the event would undo a change already made
// this frame to the same finger, button or key: it then waits for the next frame.
bool Apply(const InputEvent& e) {
    State& s = S();
    switch (e.type) {
        case InputEvent::Type::FingerDown: {
            Finger* f = FindFinger(e.id);
            // The id was lifted or put down in this frame. After a lift, the new touch waits until
            // Poll has removed the old one.
            if (f && f->changed) return false;
            if (f) return true;  // already down
            s.fingers.push_back({{e.id, e.position, {}, TouchPhase::Began}, e.position, true});
            return true;
        }
        case InputEvent::Type::FingerMove: {
            Finger* f = FindFinger(e.id);
            // A move after the lift belongs to a later touch with the same id, so the lifted
            // finger keeps its last position.
            if (f && Finished(*f)) return false;
            if (f) f->touch.position = e.position;
            return true;
        }
        case InputEvent::Type::FingerUp:
        case InputEvent::Type::FingerCancel: {
            Finger* f = FindFinger(e.id);
            if (!f) return true;
            // For a tap within one frame, the down is applied as Began and the up is refused here.
            // The next Poll applies it as Ended, so both phases are reported.
            if (f->changed) return false;
            f->touch.position = e.position;
            f->touch.phase = e.type == InputEvent::Type::FingerUp ? TouchPhase::Ended : TouchPhase::Canceled;
            f->changed = true;
            return true;
        }
        case InputEvent::Type::MouseMove:
            s.mouse = e.position;
            // Several moves in one frame add up, while the position keeps only the last.
            s.mouseDelta += e.delta;
            return true;
        case InputEvent::Type::MouseDown:
        case InputEvent::Type::MouseUp: {
            if (e.id < 0 || e.id >= kMouseButtons) return true;
            bool press = e.type == InputEvent::Type::MouseDown;
            // A press and release in one frame are split: the button reads as down and held now,
            // and as up after the next Poll. Refusing before the position is stored keeps the
            // mouse where the press happened.
            if (s.buttonDown[e.id] || s.buttonUp[e.id]) return false;
            s.mouse = e.position;
            if (s.buttonHeld[e.id] == press) return true;
            s.buttonHeld[e.id] = press;
            (press ? s.buttonDown : s.buttonUp)[e.id] = true;
            return true;
        }
        case InputEvent::Type::KeyDown:
        case InputEvent::Type::KeyUp: {
            int k = KeySlot(e.key);
            if (k < 0) return true;
            bool press = e.type == InputEvent::Type::KeyDown;
            if (s.keyDown[k] || s.keyUp[k]) return false;
            if (s.keyHeld[k] == press) return true;  // a repeat, or a release of an unknown press
            s.keyHeld[k] = press;
            (press ? s.keyDown : s.keyUp)[k] = true;
            return true;
        }
    }
    return true;
}

// Events keep their order within one channel: a finger, the mouse, or a key.
std::pair<int, int> Channel(const InputEvent& e) {
    switch (e.type) {
        case InputEvent::Type::FingerDown:
        case InputEvent::Type::FingerMove:
        case InputEvent::Type::FingerUp:
        case InputEvent::Type::FingerCancel: return {0, e.id};
        case InputEvent::Type::KeyDown:
        case InputEvent::Type::KeyUp: return {2, static_cast<int>(e.key)};
        default: return {1, 0};
    }
}

// Opposite keys cancel out to 0, and holding both keys of one direction still counts as 1.
float Direction(KeyCode positive, KeyCode positiveAlt, KeyCode negative, KeyCode negativeAlt) {
    float v = 0;
    if (Input::GetKey(positive) || Input::GetKey(positiveAlt)) v += 1;
    if (Input::GetKey(negative) || Input::GetKey(negativeAlt)) v -= 1;
    return v;
}

float RawHorizontal() { return Direction(KeyCode::RightArrow, KeyCode::D, KeyCode::LeftArrow, KeyCode::A); }
float RawVertical() { return Direction(KeyCode::UpArrow, KeyCode::W, KeyCode::DownArrow, KeyCode::S); }

// Moves a smoothed axis one frame towards its raw value; a reversed key snaps it to 0 first.
float SmoothAxis(float value, float raw, float dt) {
    if (raw == 0) return Mathf::MoveTowards(value, 0, kAxisGravity * dt);
    // With value 0.8, raw -1 and dt 0.1, the axis drops to 0 and ends the frame at -0.3, instead
    // of easing down from 0.8.
    if (value != 0 && Mathf::Sign(value) != Mathf::Sign(raw)) value = 0;
    return Mathf::MoveTowards(value, raw, kAxisSensitivity * dt);
}

// Runs after the frame's events, so several moves become one delta: a finger last seen at x 8 that
// moves to 10 and then 20 reports 12. A finger that has just landed reports no delta, even if it
// also moved.
void SettleFingers() {
    State& s = S();
    for (Finger& f : s.fingers) {
        Touch& t = f.touch;
        t.deltaPosition = t.phase == TouchPhase::Began ? Vector2() : t.position - f.previous;
        // Began, Ended and Canceled stay as Apply set them; only fingers without such a change
        // become Moved or Stationary.
        if (!f.changed) t.phase = t.deltaPosition.sqrMagnitude() > 0 ? TouchPhase::Moved : TouchPhase::Stationary;
        f.previous = t.position;
    }
    s.reported.clear();
    for (const Finger& f : s.fingers) {
        s.reported.push_back(f.touch);
        // The other fingers are still tracked, so the next one in line is reported once the first
        // is gone.
        if (!s.multiTouch) break;
    }
}

bool IsAxis(std::string_view name, const char* axis) { return name == axis; }

// The raw value of a known axis; false for an unknown name (reported once).
bool RawAxis(std::string_view name, float& out) {
    State& s = S();
    if (IsAxis(name, "Horizontal")) out = RawHorizontal();
    else if (IsAxis(name, "Vertical")) out = RawVertical();
    else if (IsAxis(name, "Mouse X")) out = s.mouseDelta.x * kMouseAxisPerPixel;
    else if (IsAxis(name, "Mouse Y")) out = s.mouseDelta.y * kMouseAxisPerPixel;
    else {
        // insert reports true only for a new name, which keeps a query made each frame from
        // filling the log.
        if (s.unknownAxes.insert(std::string(name)).second)
            Debug::LogError(Concat("Input: no axis named \"", std::string(name),
                                   "\" (Horizontal, Vertical, Mouse X, Mouse Y)"));
        out = 0;
        return false;
    }
    return true;
}

}  // namespace

void Input::Poll() {
    State& s = S();
    // Last frame's lifted fingers are gone; the rest start the frame unchanged.
    s.fingers.erase(std::remove_if(s.fingers.begin(), s.fingers.end(), Finished), s.fingers.end());
    for (Finger& f : s.fingers) f.changed = false;
    // The down and up flags last from one Poll to the next. They must be cleared before the events
    // are applied, or Apply would refuse the carried ones again.
    std::fill(std::begin(s.buttonDown), std::end(s.buttonDown), false);
    std::fill(std::begin(s.buttonUp), std::end(s.buttonUp), false);
    s.keyDown.reset();
    s.keyUp.reset();
    s.mouseDelta = {};

    std::vector<InputEvent> events;
    // Carried events come first as they are older. The backend is handed a list that may already
    // hold them, so it has to append.
    events.swap(s.carried);
    if (s.backend) s.backend->Poll(events);
    // Once an event waits, the later ones of its finger, of the mouse or of its key wait too.
    std::set<std::pair<int, int>> waiting;
    for (const InputEvent& e : events) {
        std::pair<int, int> channel = Channel(e);
        // Three changes of one key in a frame, down, up, down, take three polls: the first up is
        // refused, and the second down waits behind it.
        if (waiting.count(channel) || !Apply(e)) {
            waiting.insert(channel);
            s.carried.push_back(e);
        }
    }
    SettleFingers();

    // Unscaled time, so the axes ease at the same pace whatever the game's time scale.
    float dt = Time::unscaledDeltaTime();
    s.horizontal = SmoothAxis(s.horizontal, RawHorizontal(), dt);
    s.vertical = SmoothAxis(s.vertical, RawVertical(), dt);
}

int Input::touchCount() { return static_cast<int>(S().reported.size()); }

Touch Input::GetTouch(int index) {
    const auto& list = S().reported;
    if (index < 0 || index >= static_cast<int>(list.size())) {
        Debug::LogError(Concat("Input.GetTouch: index ", index, " is out of range (", static_cast<int>(list.size()),
                               " touches)"));
        return {};
    }
    return list[static_cast<size_t>(index)];
}

// Poll rebuilds this list, so a caller that needs the touches beyond the current frame has to copy
// them.
const std::vector<Touch>& Input::touches() { return S().reported; }
bool Input::multiTouchEnabled() { return S().multiTouch; }

void Input::SetMultiTouchEnabled(bool enabled) {
    S().multiTouch = enabled;
    // Switching off cuts the current list at once, say from 3 touches to 1. Switching on shows the
    // other fingers only after the next Poll.
    S().reported.resize(enabled ? S().reported.size() : std::min<size_t>(1, S().reported.size()));
}

Vector3 Input::mousePosition() { return Vector3(S().mouse); }

bool Input::GetMouseButton(int button) { return button >= 0 && button < kMouseButtons && S().buttonHeld[button]; }
bool Input::GetMouseButtonDown(int button) { return button >= 0 && button < kMouseButtons && S().buttonDown[button]; }
bool Input::GetMouseButtonUp(int button) { return button >= 0 && button < kMouseButtons && S().buttonUp[button]; }

bool Input::GetKey(KeyCode key) {
    int k = KeySlot(key);
    return k >= 0 && S().keyHeld[k];
}

bool Input::GetKeyDown(KeyCode key) {
    int k = KeySlot(key);
    return k >= 0 && S().keyDown[k];
}

bool Input::GetKeyUp(KeyCode key) {
    int k = KeySlot(key);
    return k >= 0 && S().keyUp[k];
}

bool Input::anyKey() {
    const State& s = S();
    return s.keyHeld.any() || std::any_of(std::begin(s.buttonHeld), std::end(s.buttonHeld), [](bool b) { return b; });
}

float Input::GetAxis(std::string_view axisName) {
    // The two key axes return the eased values from Poll; the mouse axes have no smoothing and
    // come from RawAxis.
    if (axisName == "Horizontal") return S().horizontal;
    if (axisName == "Vertical") return S().vertical;
    float raw;
    // RawAxis sets raw in each case, to 0 for an unknown name, so its result can be ignored here.
    RawAxis(axisName, raw);
    return raw;
}

float Input::GetAxisRaw(std::string_view axisName) {
    float raw;
    RawAxis(axisName, raw);
    return raw;
}

void Input::SetPointerOverWidgetQuery(std::function<bool(int pointerId)> query) { S().overWidget = std::move(query); }

// Without a query set, no pointer counts as being over a widget.
bool Input::IsPointerOverWidget(int pointerId) { return S().overWidget && S().overWidget(pointerId); }

void Input::SetBackend(std::unique_ptr<InputBackend> backend) {
    State& s = S();
    s.ClearFrameState();
    s.backend = std::move(backend);
    Engine::AddSystem(&s.system);
}

InputBackend* Input::backend() { return S().backend.get(); }

void Input::Reset() {
    State& s = S();
    // The system is taken off the engine before the backend goes, so no frame polls in between.
    Engine::RemoveSystem(&s.system);
    s.ClearFrameState();
    s.backend.reset();
    s.overWidget = nullptr;
    s.multiTouch = true;
    s.mouse = {};
}

}  // namespace sk
