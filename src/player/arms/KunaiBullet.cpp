/*
 * Flies by the base class's step and, at the impact, either moves to a struck creature's origin or
 * sticks to the object.
 */
#include "player/arms/KunaiBullet.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace sk {

SK_COMPONENT(KunaiBullet, Bullet) {}

void KunaiBullet::Start() { StartCoroutine(DestoryDarts()); }

void KunaiBullet::Effect() { EffectOnModel(); }

void KunaiBullet::Expression(GameObject* target) {
    if (StruckWorm(target)) transform()->SetPosition(target->transform()->position());
    else StickTo(target);
    // The push follows the flight direction and applies to whatever has a rigid body, creature or
    // prop.
    if (auto* body = target->GetComponent<Rigidbody>()) body->AddForce(transform()->forward() * 150);
}

}  // namespace sk
