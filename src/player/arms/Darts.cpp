#include "player/arms/Darts.h"

#include "platform/core/Debug.h"
#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"
#include "player/AudioManager.h"

namespace sk {

SK_COMPONENT(Darts, Arms) {}

void Darts::Awake() {
    SetAttackPos(transform()->position());
    animationName = dartsAnimationName;
}

void Darts::Attack(Vector3 pos) {
    Arms::Attack(pos);
    Debug::Log("武器：飞镖");
    if (modle) modle->transform()->LookAt(pos);
}

void Darts::PlayShotSound(AudioManager& audio) const { audio.Darts(); }

}  // namespace sk
