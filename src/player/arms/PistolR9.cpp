/*
 * Sets the gun up with its whole list of renderers, and fires through Shoot.
 */
#include "player/arms/PistolR9.h"

#include "platform/core/Reflect.h"
#include "platform/render/Material.h"
#include "platform/services/Haptics.h"
#include "player/AudioManager.h"

namespace sk {

SK_COMPONENT(PistolR9, Arms) {
    r.Field("boombState", &PistolR9::boombState);
    r.Field("skinnedMeshRenderers", &PistolR9::skinnedMeshRenderers);
    r.Field("material", &PistolR9::material);
}

void PistolR9::Start() { StartGun(dartsAnimationName, skinnedMeshRenderers, material); }

void PistolR9::Attack(Vector3 pos) {
    // The vibration depends on Shoot's result, so a press that fires nothing is not felt.
    if (Shoot(pos)) Haptics::Vibrate();
}

void PistolR9::PlayShotSound(AudioManager& audio) const { audio.Pistol(); }

}  // namespace sk
