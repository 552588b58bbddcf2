#pragma once
#include <functional>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace sk {

// Turns the first touch, or the left mouse button when no finger is down, into press events.
// Presses over interface widgets are dropped. The owner polls it once per frame.
class UserInput {
public:
    using Callback = std::function<void(Vector2)>;

    bool moving = false;     // an accepted mouse press is held
    Vector3 prevPos;         // mouse position of the previous poll
    float threshold = 1.0f;  // pixels under which a held mouse counts as stationary
    Callback controlStart;
    Callback controlMove;
    Callback controlStationary;  // may be empty
    Callback controlEnd;

    UserInput(Callback controlStart, Callback controlMove, Callback controlEnd);
    UserInput(Callback controlStart, Callback controlMove, Callback controlStationary, Callback controlEnd);

    void UserControl();
};

}  // namespace sk
