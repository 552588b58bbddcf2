#pragma once
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace sk {

class GameObject;

// One pointer (a finger, or the mouse with id -1) as the event system tracks it.
class PointerEventData {
public:
    int pointerId = -1;
    Vector2 position;       // screen pixels, origin bottom-left
    Vector2 delta;          // since the previous frame
    Vector2 pressPosition;  // where the press began
    bool dragging = false;
    bool eligibleForClick = false;
    Ref<GameObject> pointerCurrentRaycast;  // the top-most raycast target under the pointer
    Ref<GameObject> pointerPressRaycast;    // the one under the press
    Ref<GameObject> rawPointerPress;        // the object hit by the press
    Ref<GameObject> pointerPress;           // the object that took the press (or the click)
    Ref<GameObject> pointerDrag;            // the object that takes the drag
};

}  // namespace sk
