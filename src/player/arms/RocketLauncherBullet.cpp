/*
 * Replaces the single kill of a plain projectile with an area blast, then plays the explosion and
 * removes the rocket.
 */
#include "player/arms/RocketLauncherBullet.h"

#include "creatures/Worm.h"
#include "hunt/Hunt.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "player/AudioManager.h"

namespace sk {

SK_COMPONENT(RocketLauncherBullet, Bullet) {
    r.Field("boombEffect", &RocketLauncherBullet::boombEffect);
    r.Field("radius", &RocketLauncherBullet::radius);
}

void RocketLauncherBullet::Impact(GameObject* struck) {
    if (hunt) {
        float shockRange = hunt->spiderMove ? hunt->spiderMove->shockRange : 0;
        Debug::Log(Concat("数量", static_cast<int>(hunt->spiders.size())));
        // The struck creature gets no kill of its own; it dies here if it is listed and within
        // radius.
        Blast(transform()->position(), radius, shockRange, [](float d) { Debug::Log(Concat("距离", d)); });
    }
    Effect();
    Expression(struck);
}

void RocketLauncherBullet::Effect() {
    if (AudioManager::instance) AudioManager::instance->Boomb();
    // The delay of one frame time keeps the rocket usable for the position read below and for
    // Expression, which Impact calls afterwards.
    Destroy(gameObject(), Time::deltaTime());
    ShowEffect(boombEffect.get(), transform()->position(), 3);
}

}  // namespace sk
