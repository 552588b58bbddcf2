/*
 * Fires a flame burst, attaches it to the weapon, turns the hand model to the target and vibrates.
 */
#include "player/arms/Flamethrower.h"

#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"
#include "platform/services/Haptics.h"
#include "player/AudioManager.h"

namespace sk {

SK_COMPONENT(Flamethrower, Arms) {
    r.Field("fire", &Flamethrower::fire);
    r.Field("distance", &Flamethrower::distance);
}

void Flamethrower::Attack(Vector3 pos) {
    GameObject* burst = Fire(pos);
    // Without a burst nothing was fired, so the model keeps its direction and there is no
    // vibration.
    if (!burst) return;
    burst->transform()->SetParent(transform(), true);
    if (modle) modle->transform()->LookAt(pos);
    Haptics::Vibrate();
}

void Flamethrower::PlayShotSound(AudioManager& audio) const { audio.Flamethrower(); }

}  // namespace sk
