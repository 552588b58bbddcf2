/*
 * Moves a projectile each frame until its ray finds a collider, then hands the struck object to
 * Impact once. Impact kills a struck creature, disturbs its neighbours through the hunt's creature
 * list, and finishes with the Effect and Expression hooks. The other methods are building blocks
 * for derived projectiles: an area blast, effect copies, sticking to a target and a timed removal.
 * isMove gates the flight, and struckLiveWorm_ carries what was hit from Impact to later hooks.
 */
#include "player/arms/Bullet.h"

#include <algorithm>
#include <vector>

#include "creatures/Tag.h"
#include "creatures/Worm.h"
#include "hunt/Hunt.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "player/Effect.h"

namespace sk {

SK_COMPONENT(Bullet, Behaviour) {
    r.Field("speed", &Bullet::speed);
    r.Field("distanceWall", &Bullet::distanceWall);
    r.Field("isMove", &Bullet::isMove);
    r.Field("checkRange", &Bullet::checkRange);
    r.Routine("DestoryDarts", &Bullet::DestoryDarts);
}

void Bullet::Update() {
    if (!isMove) return;
    if (GameObject* struck = Advance()) Impact(struck);
}

GameObject* Bullet::Advance() {
    Transform* t = transform();
    t->SetPosition(t->position() + t->forward() * Time::deltaTime() * speed);

    // The ray looks 1 unit ahead; a longer step starts it where the last frame's ray ended, so
    // a fast projectile cannot pass through what lay in between.
    const float behind = std::max(0.0f, Time::deltaTime() * speed - 1.0f);
    RaycastHit hit;
    if (!Physics::Raycast(t->position() - t->forward() * behind, t->forward(), hit, 1 + behind)) return nullptr;
    GameObject* struck = hit.gameObject();
    Debug::Log(Concat("打中了", struck->name()));

    t->SetParent(nullptr);
    t->SetPosition(hit.point);
    // Clearing this stops Update from flying on, so one hit leads to one Impact.
    isMove = false;
    return struck;
}

void Bullet::Impact(GameObject* struck) {
    Transform* t = transform();
    // Recorded before KillStruck, since dying changes the tag that StruckWorm would otherwise rely
    // on.
    struckLiveWorm_ = struck->CompareTag(Tag::WORM);
    if (struckLiveWorm_) {
        t->SetPosition(t->position() + t->forward() * 0.1f);
        if (Worm* worm = struck->GetComponentInChildren<Worm>()) KillStruck(worm);
        // Moves to just short of the creature's origin, so DisturbNearby below measures from there
        // and not from the hit point.
        t->SetPosition(struck->transform()->position() - t->forward() * 0.05f);
    }
    DisturbNearby(true);
    Effect();
    Expression(struck);
}

void Bullet::KillStruck(Worm* worm) { worm->Death(); }

void Bullet::DisturbNearby(bool fall) {
    if (!hunt) return;
    // Without a spiderMove the range is 0, and as no distance is below 0, nothing is shocked.
    float shockRange = hunt->spiderMove ? hunt->spiderMove->shockRange : 0;
    // A copy: a creature may leave the list while we walk it.
    std::vector<Ref<GameObject>> nearby(hunt->spiders.begin(), hunt->spiders.end());
    for (GameObject* creature : nearby) {
        if (!creature) continue;
        Worm* worm = creature->GetComponentInChildren<Worm>();
        if (!worm) continue;
        float d = Vector3::Distance(creature->transform()->position(), transform()->position());
        if (d < shockRange) worm->Shock();
        if (fall && d < distanceWall) worm->Fall();
    }
}

void Bullet::Blast(Vector3 centre, float radius, float shockRange, const std::function<void(float)>& measured) {
    if (!hunt) return;
    std::vector<Ref<GameObject>>& spiders = hunt->spiders;
    // By index: a creature that dies leaves the list and the next one moves into its place.
    for (size_t i = 0; i < spiders.size();) {
        GameObject* creature = spiders[i].get();
        Worm* worm = creature ? creature->GetComponentInChildren<Worm>() : nullptr;
        if (!worm) {
            ++i;
            continue;
        }
        float d = Vector3::Distance(creature->transform()->position(), centre);
        if (measured) measured(d);
        bool stays = true;
        if (d < radius) {
            worm->Death();
            // If B dies in the list A, B, C and leaves it, C now sits at index 1; stays is false,
            // so the index holds and C is examined next.
            stays = i < spiders.size() && spiders[i].get() == creature;
        } else if (d < distanceWall) {
            worm->Fall();
        }
        // Separate from the branches above, so one creature can both drop and be shocked.
        if (d < shockRange) worm->Shock();
        // One that stayed listed after dying must not be looked at for ever.
        if (stays) ++i;
    }
}

// The flag is set only by Bullet::Impact; the tag test also serves projectiles that override
// Impact without setting it.
bool Bullet::StruckWorm(GameObject* target) const { return struckLiveWorm_ || target->CompareTag(Tag::WORM); }

Transform* Bullet::Model() const {
    Transform* root = transform();
    if (root->childCount() == 0) return nullptr;
    Transform* first = root->GetChild(0);
    return first->childCount() > 0 ? first->GetChild(0) : nullptr;
}

void Bullet::ShowEffect(GameObject* effect, Vector3 at, float seconds) {
    if (!effect) return;
    GameObject* copy = Instantiate(effect);
    copy->transform()->SetPosition(at);
    copy->SetActive(true);
    Destroy(copy, seconds);
}

void Bullet::EffectOnModel() {
    // The sk:: qualifier is needed because the plain name finds the Effect method inside this
    // class.
    auto* effect = GetComponent<sk::Effect>();
    if (!effect) return;
    GameObject* copy = effect->GetEffect();
    if (!copy) return;
    copy->transform()->SetPosition(transform()->position());
    if (Transform* model = Model()) copy->transform()->SetParent(model, true);
    // Set after parenting, so the 90 degrees are relative to the model when there is one.
    copy->transform()->SetLocalEulerAngles(Vector3(0, 0, 90));
}

void Bullet::StickTo(GameObject* target) {
    Transform* self = transform();
    if (!target->CompareTag(Tag::SCENE)) self->SetParent(target->transform(), true);
    // The direction is normalized, so the push is 150 however far the hit lies from the target's
    // origin.
    if (auto* body = target->GetComponentInChildren<Rigidbody>())
        body->AddForce((target->transform()->position() - self->position()).normalized() * 150);
}

Coroutine Bullet::DestoryDarts() {
    co_await WaitForSeconds(7);
    float t = 0.2f;
    while (t > 0) {
        t -= Time::deltaTime();
        // The factor 5 turns the 0.2 s countdown into a scale from 1 towards 0: with 0.1 s left
        // the scale is 0.5.
        transform()->SetLocalScale(Vector3::one * t * 5);
        co_await NextFrame();
    }
    Destroy(gameObject());
}

}  // namespace sk
