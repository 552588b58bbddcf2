/*
 * Sets the attack position and animation name on waking, and leaves the throw itself to the base
 * class.
 */
#include "player/arms/Kunai.h"

#include "platform/core/Debug.h"
#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"

namespace sk {

SK_COMPONENT(Kunai, Arms) {}

void Kunai::Awake() {
    SetAttackPos(transform()->position());
    animationName = dartsAnimationName;
}

void Kunai::Attack(Vector3 pos) {
    Arms::Attack(pos);
    Debug::Log("武器：飞镖");
}

}  // namespace sk
