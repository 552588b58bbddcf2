#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace sk {

// Watches for checkObj inside a horizontal view cone with a clear line of sight; stops for good
// once it has seen the player.
class CheckView : public Behaviour {
public:
    void Start() override;
    void Update() override;
    // Direction angle in degrees from p1 to p2.
    static float PointToAngle(Vector2 p1, Vector2 p2);

    Ref<GameObject> checkObj;
    float angle = 70;     // degrees, full width of the cone
    float distance = 5;
    bool isCheck = false;
};

}  // namespace sk
