/*
 * Flies a thrown bomb, rests it where it lands and blasts it on command. Update moves and spins it
 * until Advance reports a hit and clears isMove; Impact then kills a struck creature, alarms those
 * nearby and stands the bomb upright. Start sets no removal timer, so the bomb waits for Boomb to
 * run BoombBurst.
 */
#include "player/arms/BoombBullet.h"

#include <algorithm>

#include "creatures/Rubbish.h"
#include "creatures/Tag.h"
#include "creatures/Worm.h"
#include "platform/anim/Animator.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Destructible.h"
#include "player/AudioManager.h"
#include "player/arms/Boomb.h"

namespace sk {

SK_COMPONENT(BoombBullet, Bullet) {
    r.Field("quietTime", &BoombBullet::quietTime);
    r.Field("radius", &BoombBullet::radius);
    r.Field("force", &BoombBullet::force);
    r.Field("boombTime", &BoombBullet::boombTime);
    r.Field("effect", &BoombBullet::effect);
}

void BoombBullet::Start() {
    animator = GetComponentInChildren<Animator>();
    if (AudioManager* audio = AudioManager::instance) audio->PlayArms(audio->boombBullet, true, 0, 0.5f, 1, false);
}

void BoombBullet::Update() {
    if (!isMove) return;
    if (GameObject* struck = Advance()) Impact(struck);
    // At speed 10 and a 0.02 s frame, 20 degrees are added to both the y and the z angle.
    if (Transform* model = Model())
        model->SetLocalEulerAngles(model->localEulerAngles() +
                                   (Vector3::up + Vector3::forward) * Time::deltaTime() * speed * 100);
}

void BoombBullet::Impact(GameObject* struck) {
    if (struck->CompareTag(Tag::WORM)) {
        transform()->SetPosition(transform()->position() + transform()->forward() * 0.1f);
        if (Worm* worm = struck->GetComponentInChildren<Worm>()) worm->Death();
    }
    // With false, creatures nearby are shocked but none fall; falling is left to the blast.
    DisturbNearby(false);
    Effect();
    Expression(struck);
}

void BoombBullet::Effect() {
    Debug::Log("派生类效果");
    transform()->SetEulerAngles(Vector3::zero);
    if (Transform* model = Model()) model->SetLocalEulerAngles(Vector3::zero);
}

Coroutine BoombBullet::BoombBurst() {
    Ref<BoombBullet> self = this;
    // Leaving the list before the fuse burns keeps a second detonation from starting the same bomb
    // again.
    std::erase(Boomb::boombBullets, self);
    co_await WaitForSeconds(quietTime);
    // The bomb may have gone with its level while the fuse burned.
    if (!self) co_return;
    Vector3 centre = transform()->position();
    ShowEffect(effect.get(), centre, 5);

    // A shock range of 0 means no Shock call, since no distance is below 0; deaths and falls still
    // apply.
    Blast(centre, radius, 0);

    for (Collider* c : Physics::OverlapSphere(centre, radius)) {
        GameObject* hit = c->gameObject();
        if (hit->CompareTag(Tag::WORM)) {
            if (auto* body = hit->GetComponentInChildren<Rigidbody>()) body->AddExplosionForce(force, centre, radius * 0.5f);
        } else if (hit->CompareTag(Tag::OBSTACLE)) {
            if (auto* destructible = hit->GetComponent<Destructible>()) destructible->Activate();
            if (auto* body = hit->GetComponent<Rigidbody>()) body->AddExplosionForce(100, centre, radius);
            // The check keeps an obstacle that already has a Rubbish, say from another bomb's
            // blast, from getting a second one and another Delete.
            if (!hit->GetComponent<Rubbish>()) hit->AddComponent<Rubbish>()->Delete();
        }
    }

    // Hidden at once and destroyed a frame later; self is tested again because the object may go
    // during that wait.
    gameObject()->SetActive(false);
    co_await NextFrame();
    if (self) Destroy(gameObject());
}

}  // namespace sk
