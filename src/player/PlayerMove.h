#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "player/MoveType.h"

namespace sk {

class Transform;

// Turns drag offsets into one walking step per move event for its own object.
class PlayerMove : public Behaviour {
public:
    MoveType moveType = MoveType::Rocker;
    float radius = 100;          // drag length in pixels beyond which the outer speed applies
    float speedCircleIn = 0;     // units per second within radius
    float speedCircleOut = 0;    // units per second beyond it
    Ref<Transform> player;       // the moved object: this one, from the first frame
    Vector2 lastMouseClickPos;
    Vector3 playerOffsets;       // step waiting for the next physics step

    void Start() override;
    void FixedUpdate() override;

    void ControlStart(Vector2 pos);
    void ControlMove(Vector2 pos);
    void ControlEnd(Vector2 pos);
    void Limit(GameObject* obj);
};

}  // namespace sk
