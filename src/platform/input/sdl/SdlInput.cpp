/*
 * Translates SDL events into queued input events as the event pump hands them over; the frame's
 * poll then takes the queue. Beside the queue it tracks which keys, buttons and fingers are down,
 * so that losing the window's focus can release them all. Window and app lifecycle events are
 * passed on as the application's focus state. The cursor's lock and visibility are applied at poll
 * time, just before the queue is handed out.
 */
#include "platform/input/sdl/SdlInput.h"

#include <SDL.h>

#include <memory>

#include "platform/core/Application.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"

namespace sk {
namespace {

// Tries the ASCII range first, then the runs, then single keys. A result of None makes HandleEvent
// drop the event.
KeyCode MapKey(SDL_Keycode sym) {
    // Printable keys, Backspace, Tab, Return, Escape and Delete share their ASCII codes.
    if (sym > 0 && sym < 128) return static_cast<KeyCode>(sym);
    // Works by offset, so KeyCode must keep F1 to F12 consecutive: F5 is 4 past SDLK_F1 and
    // becomes F1 + 4. The keypad digits below rely on the same for 1 to 9.
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (sym - SDLK_KP_1));
    switch (sym) {
        // SDL places keypad 0 after 9, outside the run above, so it needs its own case.
        case SDLK_KP_0: return KeyCode::Keypad0;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

// SDL counts left, middle, right as 1, 2, 3, while InputEvent wants left, right, middle as 0, 1,
// 2. Other buttons give -1, which the caller drops.
int MapButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

// Window coordinates (points, origin top-left) to screen pixels (origin bottom-left).
struct WindowScale {
    // Stays 1 to 1 when video is not running, the window id is unknown or the window has no size;
    // the last also avoids dividing by zero.
    float sx = 1, sy = 1;
    explicit WindowScale(Uint32 windowId) {
        SDL_Window* w = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetWindowFromID(windowId) : nullptr;
        int ww = 0, wh = 0;
        if (w) SDL_GetWindowSize(w, &ww, &wh);
        if (ww > 0 && wh > 0) {
            sx = static_cast<float>(Screen::width()) / static_cast<float>(ww);
            sy = static_cast<float>(Screen::height()) / static_cast<float>(wh);
        }
    }
    // With a 360 x 640 window and a 720 x 1280 screen both scales are 2, so (10, 20) becomes (20,
    // 1280 - 40) = (20, 1240).
    Vector2 Point(int x, int y) const {
        return {static_cast<float>(x) * sx, static_cast<float>(Screen::height()) - static_cast<float>(y) * sy};
    }
    // A motion has no origin, so y only changes sign: moving down in the window is negative here.
    Vector2 Motion(int dx, int dy) const { return {static_cast<float>(dx) * sx, -static_cast<float>(dy) * sy}; }
};

// SDL gives finger positions as fractions of the window from the top-left: (0.25, 0.25) on 720 x
// 1280 becomes (180, 960).
Vector2 FingerPoint(float x, float y) {
    return {x * static_cast<float>(Screen::width()), (1.0f - y) * static_cast<float>(Screen::height())};
}

// A locked cursor sits in the middle of the screen; only its motion counts.
bool Locked() { return Cursor::lockState() == CursorLockMode::Locked; }
Vector2 ScreenCentre() { return {static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f}; }

// Leaves delta and key at their defaults; callers that need them set them afterwards.
InputEvent Event(InputEvent::Type type, int id, Vector2 position) {
    InputEvent e;
    e.type = type;
    e.id = id;
    e.position = position;
    return e;
}

}  // namespace

SdlInput* SdlInput::Install() {
    auto backend = std::make_unique<SdlInput>();
    SdlInput* raw = backend.get();
    Input::SetBackend(std::move(backend));
    return raw;
}

// The returned function holds a plain pointer to this backend, so it must not be called once Input
// has dropped the backend.
std::function<void(const void*)> SdlInput::EventSink() {
    return [this](const void* e) { HandleEvent(*static_cast<const SDL_Event*>(e)); };
}

// Small, reused finger ids: the lowest free slot, as players expect finger 0 to be the first.
int SdlInput::FingerSlot(int64_t sdlFinger, bool allocate) {
    // Known fingers are looked up first, so a finger keeps its id for as long as it is down.
    for (size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i] == sdlFinger) return static_cast<int>(i);
    if (!allocate) return -1;
    // With A in slot 0 and B in slot 1, lifting A frees slot 0; the next finger gets 0 while B
    // stays 1. Slots are never removed, since that would shift the ids of fingers still down.
    for (size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i] == -1) {
            fingers_[i] = sdlFinger;
            return static_cast<int>(i);
        }
    fingers_.push_back(sdlFinger);
    return static_cast<int>(fingers_.size() - 1);
}

void SdlInput::HandleEvent(const SDL_Event& event) {
    bool fingerEvent = event.type == SDL_FINGERDOWN || event.type == SDL_FINGERMOTION || event.type == SDL_FINGERUP;
    if (fingerEvent && event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse, already reported as such
    switch (event.type) {
        case SDL_FINGERDOWN: {
            int id = FingerSlot(event.tfinger.fingerId, true);
            queued_.push_back(Event(InputEvent::Type::FingerDown, id, FingerPoint(event.tfinger.x, event.tfinger.y)));
            break;
        }
        case SDL_FINGERMOTION: {
            int id = FingerSlot(event.tfinger.fingerId, false);
            // A finger without a slot, such as one cancelled by ReleaseAll while still touching,
            // is ignored until it goes down again.
            if (id >= 0)
                queued_.push_back(Event(InputEvent::Type::FingerMove, id, FingerPoint(event.tfinger.x, event.tfinger.y)));
            break;
        }
        case SDL_FINGERUP: {
            int id = FingerSlot(event.tfinger.fingerId, false);
            if (id < 0) break;
            // The slot is free at once, so a new finger may take the same id within this frame;
            // Input keeps the two touches apart.
            fingers_[static_cast<size_t>(id)] = -1;
            queued_.push_back(Event(InputEvent::Type::FingerUp, id, FingerPoint(event.tfinger.x, event.tfinger.y)));
            break;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // a finger already reported as a touch
            WindowScale scale(event.motion.windowID);
            InputEvent e = Event(InputEvent::Type::MouseMove, 0, scale.Point(event.motion.x, event.motion.y));
            e.delta = scale.Motion(event.motion.xrel, event.motion.yrel);
            // Only the position is replaced: the delta still carries the real motion, which is
            // what a locked cursor is read by.
            if (Locked()) e.position = ScreenCentre();
            // Remembered so that ReleaseAll can place its button releases.
            mouse_ = e.position;
            queued_.push_back(e);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // As with motion, SDL's mouse copy of a touch is dropped, or one finger would count as
            // a press of both kinds.
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            int button = MapButton(event.button.button);
            if (button < 0) break;
            bool down = event.type == SDL_MOUSEBUTTONDOWN;
            if (down) buttonsHeld_.insert(button);
            else buttonsHeld_.erase(button);
            Vector2 at = Locked() ? ScreenCentre() : WindowScale(event.button.windowID).Point(event.button.x, event.button.y);
            queued_.push_back(Event(down ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp, button, at));
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // The system's auto-repeat while a key is held is not a new press.
            if (event.key.repeat) break;
            KeyCode key = MapKey(event.key.keysym.sym);
            if (key == KeyCode::None) break;
            bool down = event.type == SDL_KEYDOWN;
            if (down) keysHeld_.insert(static_cast<int>(key));
            else keysHeld_.erase(static_cast<int>(key));
            InputEvent e = Event(down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, 0, {});
            e.key = key;
            queued_.push_back(e);
            break;
        }
        case SDL_WINDOWEVENT:
            // Releases that happen in another window never arrive: let go of everything.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                event.window.event == SDL_WINDOWEVENT_HIDDEN)
                Application::SetFocused(false);
            else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_RESTORED)
                Application::SetFocused(true);
            break;
        case SDL_APP_WILLENTERBACKGROUND: Application::SetFocused(false); break;
        case SDL_APP_DIDENTERFOREGROUND: Application::SetFocused(true); break;
        default: break;
    }
}

// Queues the releases behind the events already waiting, so Input still sees each press before its
// release. The held sets are cleared only after the loops that walk them.
void SdlInput::ReleaseAll() {
    for (int key : keysHeld_) {
        InputEvent e = Event(InputEvent::Type::KeyUp, 0, {});
        e.key = static_cast<KeyCode>(key);
        queued_.push_back(e);
    }
    for (int button : buttonsHeld_) queued_.push_back(Event(InputEvent::Type::MouseUp, button, mouse_));
    for (size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i] != -1) {
            // Freeing the slot makes a late motion or lift of this finger fall through
            // HandleEvent. The cancel has a default position, as finger positions are not kept
            // here.
            fingers_[i] = -1;
            queued_.push_back(Event(InputEvent::Type::FingerCancel, static_cast<int>(i), {}));
        }
    keysHeld_.clear();
    buttonsHeld_.clear();
}

// Called from Poll, so a change to Cursor takes effect at the next poll.
void SdlInput::ApplyCursor() {
    // Returns before cursorApplied_ is set, so the first poll with video running applies the state
    // even if it equals the defaults.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    CursorLockMode lock = Cursor::lockState();
    bool visible = Cursor::visible();
    if (cursorApplied_ && lock == appliedLock_ && visible == appliedVisible_) return;
    SDL_SetRelativeMouseMode(lock == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
    // A locked cursor is hidden whatever its visible flag says.
    SDL_ShowCursor(visible && lock != CursorLockMode::Locked ? SDL_ENABLE : SDL_DISABLE);
    // Only on entering the lock: the pointer jumps to the centre with a zero delta, so the jump
    // does not read as motion. appliedLock_ must still hold the previous mode here, so it is
    // updated below.
    if (lock == CursorLockMode::Locked && appliedLock_ != lock) {
        mouse_ = ScreenCentre();
        queued_.push_back(Event(InputEvent::Type::MouseMove, 0, mouse_));
    }
    cursorApplied_ = true;
    appliedLock_ = lock;
    appliedVisible_ = visible;
}

void SdlInput::Poll(std::vector<InputEvent>& out) {
    // Comes first so that a move to the centre it queues is delivered in this same poll.
    ApplyCursor();
    out.insert(out.end(), queued_.begin(), queued_.end());
    queued_.clear();
}

}  // namespace sk
