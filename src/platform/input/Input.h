#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/input/InputBackend.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Vector3.h"

namespace sk {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels, origin bottom-left
    Vector2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// The frame's input state, read by game code. Polled once at the start of each frame from the
// installed backend: a finger that went down this frame reports Began, one that moved Moved, one
// held still Stationary, and one lifted (or cancelled) Ended (Canceled) for exactly one frame.
// A press and a release of the same finger, button or key within one frame are spread over two
// frames, so every press is seen (later events of that finger, of the mouse or of that key wait
// with it; other devices go on).
class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);  // 0 <= index < touchCount()
    static const std::vector<Touch>& touches();
    // With multi-touch off only the first finger is reported.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    static Vector3 mousePosition();  // screen pixels, z = 0
    static bool GetMouseButton(int button);      // held
    static bool GetMouseButtonDown(int button);  // pressed this frame
    static bool GetMouseButtonUp(int button);    // released this frame

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();

    // "Horizontal" and "Vertical": arrows or WASD, moving towards the pressed direction at 3 per
    // second, back to 0 at 3 per second, snapping to 0 when reversed. "Mouse X" and "Mouse Y": the
    // pointer's motion this frame times 0.1 per pixel. Unknown names read 0 (one error line).
    static float GetAxis(std::string_view axisName);
    static float GetAxisRaw(std::string_view axisName);

    // The interface answers whether a pointer (-1 the mouse, else a finger id) is over a widget.
    static void SetPointerOverWidgetQuery(std::function<bool(int pointerId)> query);
    static bool IsPointerOverWidget(int pointerId);

    // Engine side: installs the backend and the frame hook that polls it; clears all state.
    static void SetBackend(std::unique_ptr<InputBackend> backend);
    static InputBackend* backend();
    static void Poll();
    static void Reset();
};

}  // namespace sk
