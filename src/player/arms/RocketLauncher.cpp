/*
 * Fires through Shoot and, only when that succeeds, shows a short-lived muzzle flash and vibrates.
 */
#include "player/arms/RocketLauncher.h"

#include "platform/core/Reflect.h"
#include "platform/render/Material.h"
#include "platform/core/Transform.h"
#include "platform/services/Haptics.h"
#include "player/AudioManager.h"

namespace sk {

SK_COMPONENT(RocketLauncher, Arms) {
    r.Field("shootEffect", &RocketLauncher::shootEffect);
    r.Field("skinnedMeshRenderers", &RocketLauncher::skinnedMeshRenderers);
    r.Field("material", &RocketLauncher::material);
}

void RocketLauncher::Start() { StartGun(dartsAnimationName, skinnedMeshRenderers, material); }

void RocketLauncher::Attack(Vector3 pos) {
    if (!Shoot(pos)) return;
    if (shootEffect) {
        Transform* at = shootEffect->transform();
        // Copies the template with its pose and parent, so the template stays in place for the
        // next shot. The copy is switched on explicitly and removed after 2 seconds.
        GameObject* flash = Instantiate(shootEffect.get(), at->position(), at->rotation(), at->parent());
        flash->SetActive(true);
        Destroy(flash, 2);
    }
    Haptics::Vibrate();
}

void RocketLauncher::PlayShotSound(AudioManager& audio) const { audio.Rpg(); }

}  // namespace sk
