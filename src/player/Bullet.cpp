/*
 * Moves a projectile each frame and handles its single impact, ending with the Effect and
 * Expression hooks that subclasses fill. Clearing isMove makes the impact happen once, and
 * struckLiveWorm_ carries the result of the early tag test to StruckWorm.
 */
#include "player/Bullet.h"

#include <vector>

#include "creatures/Tag.h"
#include "creatures/Worm.h"
#include "level/GameManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"

namespace sk {

SK_COMPONENT(Bullet, Behaviour) {
    r.Field("speed", &Bullet::speed);
    r.Field("distanceWall", &Bullet::distanceWall);
    r.Field("isMove", &Bullet::isMove);
    r.Field("checkRange", &Bullet::checkRange);
}

void Bullet::Update() {
    if (!isMove) return;
    Transform* t = transform();
    t->SetPosition(t->position() + t->forward() * Time::deltaTime() * speed);

    RaycastHit hit;
    if (!Physics::Raycast(t->position(), t->forward(), hit, 1)) return;
    GameObject* struck = hit.gameObject();
    Debug::Log(Concat("打中了", struck->name()));

    t->SetParent(nullptr);
    t->SetPosition(hit.point);
    isMove = false;

    struckLiveWorm_ = struck->CompareTag(Tag::WORM);
    if (struckLiveWorm_) {
        // Death runs with the projectile 0.1 units beyond the hit point; afterwards it sits 0.05
        // units short of the creature's origin. The distances below are measured from that final
        // place.
        t->SetPosition(t->position() + t->forward() * 0.1f);
        if (Worm* worm = struck->GetComponentInChildren<Worm>()) worm->Death();
        t->SetPosition(struck->transform()->position() - t->forward() * 0.05f);
    }

    if (GameManager* gm = GameManager::instance) {
        // Without a spiderMove the range is 0, and no distance is below 0, so nothing is shocked.
        float shockRange = gm->spiderMove ? gm->spiderMove->shockRange : 0;
        // A copy: a creature may leave the list while we walk it.
        std::vector<Ref<GameObject>> nearby(gm->spiders.begin(), gm->spiders.end());
        for (GameObject* creature : nearby) {
            if (!creature) continue;
            Worm* worm = creature->GetComponentInChildren<Worm>();
            if (!worm) continue;
            float d = Vector3::Distance(creature->transform()->position(), t->position());
            // The two tests are independent: with shockRange 2 and distanceWall 0.5, a creature
            // 0.3 away gets both calls, one 1 away only Shock.
            if (d < shockRange) worm->Shock();
            if (d < distanceWall) worm->Fall();
        }
    }

    Effect();
    Expression(struck);
}

bool Bullet::StruckWorm(GameObject* target) const { return struckLiveWorm_ || target->CompareTag(Tag::WORM); }

}  // namespace sk
