#pragma once
#include <vector>

#include "platform/math/Vector2.h"

namespace sk {

class GameObject;
class Graphic;

// Routes the frame's touches and mouse (Input) to the interface: each pointer's press, release,
// click and begin-drag/drag/end-drag go to the top-most raycast-target widget under it, through
// the handler interfaces of EventHandlers.h. Fingers are the pointers while any finger is down;
// otherwise the mouse's left button is pointer -1. Layout and hit-testing need no renderer.
class EventSystem {
public:
    // Whether the pointer (-1 the mouse, else a finger id) is over a raycast-target widget.
    static bool IsPointerOverGameObject(int pointerId = -1);

    // Raycast-target graphics under a screen point, top-most first.
    static std::vector<Graphic*> RaycastAll(Vector2 screenPoint);
    static GameObject* RaycastTop(Vector2 screenPoint);

    // Pixels a pressed pointer must travel before a drag begins.
    static inline float dragThreshold = 10;

    // One frame of pointer events from Input (the interface system calls it).
    static void Process();
    // Forgets every pointer (scene loads, tests).
    static void Reset();
};

}  // namespace sk
