/*
 * Sets the throw animation in Awake; each attack then runs Arms::Attack before turning the model,
 * if the kind wants that.
 */
#include "player/arms/ThrowingArms.h"

#include "platform/core/Debug.h"
#include "platform/core/Transform.h"

namespace sk {

void ThrowingArms::Awake() {
    SetAttackPos(transform()->position());
    animationName = ThrowAnimation();
}

void ThrowingArms::Attack(Vector3 pos) {
    Arms::Attack(pos);
    Debug::Log("武器：飞镖");
    if (TurnsModel() && modle) modle->transform()->LookAt(pos);
}

}  // namespace sk
