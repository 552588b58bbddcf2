/*
 * Gives the shared weapon its fire animation, material and arrow sound, and turns the held model
 * towards each target.
 */
#include "player/arms/Bolt.h"

#include "platform/core/Reflect.h"
#include "platform/render/Material.h"
#include "platform/core/Transform.h"
#include "player/AudioManager.h"

namespace sk {

SK_COMPONENT(Bolt, Arms) {
    r.Field("renderer", &Bolt::renderer);
    r.Field("material", &Bolt::material);
}

void Bolt::Start() { StartGun(dartsAnimationName, {renderer}, material); }

void Bolt::Attack(Vector3 pos) {
    Arms::Attack(pos);
    // Runs whether or not a projectile left, as Arms::Attack returns no result.
    if (modle) modle->transform()->LookAt(pos);
}

void Bolt::PlayShotSound(AudioManager& audio) const { audio.Arrow(); }

}  // namespace sk
