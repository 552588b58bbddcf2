/*
 * Sets alight what a flame burst's particles touch. A live creature catches fire and carries its
 * flame in fireObj, while a combustible object gets a flame as its child. The burst itself is
 * timed for removal from Start.
 */
#include "player/arms/FlamethrowerBullet.h"

#include "creatures/Tag.h"
#include "creatures/Worm.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"

namespace sk {

SK_COMPONENT(FlamethrowerBullet, Behaviour) {
    r.Field("fireEffect", &FlamethrowerBullet::fireEffect);
    r.Field("fireEffect2", &FlamethrowerBullet::fireEffect2);
}

void FlamethrowerBullet::Start() {
    // The burst's root is two levels up.
    Transform* root = transform()->parent() ? transform()->parent()->parent() : nullptr;
    // Without a grandparent, this object alone is removed after the 3 s.
    Destroy(root ? root->gameObject() : gameObject(), 3);
}

void FlamethrowerBullet::OnParticleCollision(GameObject* other) {
    if (other->CompareTag(Tag::WORM)) {
        Worm* worm = other->GetComponentInChildren<Worm>();
        if (!worm || worm->wormState == WormState::Death) return;
        // Particles can hit the same creature repeatedly, so the old flame goes before a new one
        // takes its place.
        if (worm->fireObj) Destroy(worm->fireObj.get());
        worm->isFireDeath = true;
        worm->CatchFire();
        if (!fireEffect) return;
        GameObject* fire = Instantiate(fireEffect.get());
        fire->transform()->SetParent(other->transform());
        fire->transform()->SetLocalPosition(Vector3::zero);
        fire->SetActive(true);
        worm->fireObj = fire;
    } else if (other->CompareTag(Tag::COMBUSTIBLE) && other->transform()->childCount() == 0) {
        if (!fireEffect2 || !Physics::Raycast(transform()->position(), transform()->forward(), 10)) return;
        // As a child, the flame raises childCount to 1, so later particles skip this object until
        // the flame is removed 15 s later.
        GameObject* fire = Instantiate(fireEffect2.get(), other->transform());
        // This is the world rotation, so the flame ignores any tilt of its parent.
        fire->transform()->SetRotation(Quaternion::Euler(0, 0, 0));
        fire->SetActive(true);
        Destroy(fire, 15);
    }
}

}  // namespace sk
