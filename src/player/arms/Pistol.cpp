/*
 * Sets the gun up through StartGun, then vibrates on each attack for which Shoot reports a shot.
 */
#include "player/arms/Pistol.h"

#include "platform/core/Reflect.h"
#include "platform/render/Material.h"
#include "platform/services/Haptics.h"
#include "player/AudioManager.h"

namespace sk {

SK_COMPONENT(Pistol, Arms) {
    r.Field("boombState", &Pistol::boombState);
    r.Field("renderer", &Pistol::renderer);
    r.Field("material", &Pistol::material);
}

// The braces wrap the single renderer in a list, the form StartGun takes.
void Pistol::Start() { StartGun(dartsAnimationName, {renderer}, material); }

void Pistol::Attack(Vector3 pos) {
    if (Shoot(pos)) Haptics::Vibrate();
}

void Pistol::PlayShotSound(AudioManager& audio) const { audio.Pistol(); }

}  // namespace sk
