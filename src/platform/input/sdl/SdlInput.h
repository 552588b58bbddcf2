#pragma once
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "platform/input/Cursor.h"
#include "platform/input/InputBackend.h"

union SDL_Event;

namespace sk {

// Input from SDL: fingers (SDL_FINGERDOWN / MOTION / UP), the mouse and the keyboard, turned into
// screen pixels with the origin at the bottom-left. The window's event pump feeds it every event
// (HandleEvent, or the sink from EventSink()); it also applies Cursor's lock and visibility.
class SdlInput final : public InputBackend {
public:
    // Installs a new SDL backend as Input's and returns it (Input owns it).
    static SdlInput* Install();

    void HandleEvent(const SDL_Event& event);
    // For a window that hands events on as untyped pointers to SDL_Event.
    std::function<void(const void* sdlEvent)> EventSink();

    void Poll(std::vector<InputEvent>& out) override;

private:
    int FingerSlot(int64_t sdlFinger, bool allocate);
    void ReleaseAll();
    void ApplyCursor();

    std::vector<InputEvent> queued_;
    std::vector<int64_t> fingers_;  // SDL finger per slot (slot = finger id); -1 when free
    std::set<int> keysHeld_;
    std::set<int> buttonsHeld_;
    Vector2 mouse_;
    bool cursorApplied_ = false;
    CursorLockMode appliedLock_ = CursorLockMode::None;
    bool appliedVisible_ = true;
};

}  // namespace sk
