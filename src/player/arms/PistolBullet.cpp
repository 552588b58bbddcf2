/*
 * Shows a muzzle flash on leaving, then flies by the base class's step, kills with its own form of
 * death and leaves an effect at the impact.
 */
#include "player/arms/PistolBullet.h"

#include "creatures/Worm.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"

namespace sk {

SK_COMPONENT(PistolBullet, Bullet) {
    r.Field("shootEffect", &PistolBullet::shootEffect);
    r.Field("hitEffect", &PistolBullet::hitEffect);
    r.Routine("DestoryDarts", &PistolBullet::DestoryDarts);
}

void PistolBullet::Start() {
    StartCoroutine(DestoryDarts());
    if (!shootEffect) return;
    GameObject* flash = Instantiate(shootEffect.get(), shootEffect->transform()->parent());
    flash->transform()->SetRotation(transform()->rotation());
    flash->SetActive(true);
    Destroy(flash, 2);
}

void PistolBullet::KillStruck(Worm* worm) { worm->Death(true); }

void PistolBullet::Expression(GameObject* target) {
    Transform* self = transform();
    // The effect is centred on a struck creature, otherwise on the bullet, and pulled back 0.07
    // along the flight: a hit at z = 5 flying along +z shows it at 4.93.
    Vector3 at = (StruckWorm(target) ? target->transform()->position() : self->position()) - self->forward() * 0.07f;
    ShowEffect(hitEffect.get(), at, 5);
}

// Hides the base coroutine of the same name, which is not virtual; Start in this class therefore
// gets this one, without the shrink.
Coroutine PistolBullet::DestoryDarts() {
    co_await WaitForSeconds(7);
    Destroy(gameObject());
}

}  // namespace sk
