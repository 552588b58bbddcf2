/*
 * Polls the mouse or the first touch and reports through callbacks, skipping empty ones. With no
 * touch, UserControl derives the events from the button state, moving and prevPos; with a touch,
 * it maps the phase straight to a callback and leaves those two fields alone.
 */
#include "player/UserInput.h"

#include <utility>

#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"

namespace sk {

namespace {

void Call(const UserInput::Callback& callback, Vector2 pos) {
    if (callback) callback(pos);
}

}  // namespace

UserInput::UserInput(Callback start, Callback move, Callback end)
    : controlStart(std::move(start)), controlMove(std::move(move)), controlEnd(std::move(end)) {}

UserInput::UserInput(Callback start, Callback move, Callback stationary, Callback end)
    : controlStart(std::move(start)),
      controlMove(std::move(move)),
      controlStationary(std::move(stationary)),
      controlEnd(std::move(end)) {}

void UserInput::UserControl() {
    if (Input::touchCount() == 0) {
        Vector3 m = Input::mousePosition();
        if (Input::GetMouseButton(0) && !EventSystem::IsPointerOverGameObject()) {
            // The flag keeps a held button from repeating start; the same poll then goes on to
            // report stationary or move.
            if (!moving) {
                moving = true;
                Call(controlStart, m);
            }
            // At threshold 1, a shift of (0.6, 0.6) measures about 0.85 and is stationary; a shift
            // of exactly 1 is a move.
            if (Vector3::Distance(m, prevPos) < threshold) Call(controlStationary, m);
            else Call(controlMove, m);
        } else if (Input::GetMouseButtonUp(0) && !EventSystem::IsPointerOverGameObject()) {
            moving = false;
            Call(controlEnd, m);
        }
        // Updated without a press too, so a press is compared with the previous poll and not with
        // the last press.
        prevPos = m;
        return;
    }

    Touch touch = Input::GetTouch(0);
    if (EventSystem::IsPointerOverGameObject(touch.fingerId)) return;
    switch (touch.phase) {
        case TouchPhase::Began: Call(controlStart, touch.position); break;
        case TouchPhase::Moved: Call(controlMove, touch.position); break;
        case TouchPhase::Stationary: Call(controlStationary, touch.position); break;
        case TouchPhase::Ended: Call(controlEnd, touch.position); break;
        case TouchPhase::Canceled: break;
    }
}

}  // namespace sk
