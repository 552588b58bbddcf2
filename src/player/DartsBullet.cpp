/*
 * Gives the thrown projectile its spin, its impact effect and its reaction with what it hits, and
 * removes it after a fixed life. Start launches the removal timer, so that life does not wait for
 * an impact. Bullet::Update drives the flight and calls Effect, then Expression, on a strike.
 */
#include "player/DartsBullet.h"

#include "creatures/Rubbish.h"
#include "creatures/Tag.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Destructible.h"
#include "player/Effect.h"

namespace sk {

SK_COMPONENT(DartsBullet, Bullet) { r.Routine("DestoryDarts", &DartsBullet::DestoryDarts); }

namespace {

// The visible model: first child of the root's first child.
Transform* Model(Transform* root) {
    if (root->childCount() == 0) return nullptr;
    Transform* first = root->GetChild(0);
    return first->childCount() > 0 ? first->GetChild(0) : nullptr;
}

}  // namespace

void DartsBullet::Start() { StartCoroutine(DestoryDarts()); }

void DartsBullet::Update() {
    // Read before the base update, which may clear isMove, so the model still turns in the frame
    // of the impact.
    bool inFlight = isMove;
    Bullet::Update();
    if (!inFlight) return;
    if (Transform* model = Model(transform()))
        model->SetLocalEulerAngles(model->localEulerAngles() + Vector3::up * Time::deltaTime() * speed * 100);
}

void DartsBullet::Effect() {
    // The qualified name is needed because plain Effect means the method inside this class.
    auto* effect = GetComponent<sk::Effect>();
    if (!effect) return;
    GameObject* copy = effect->GetEffect();
    if (!copy) return;
    copy->transform()->SetPosition(transform()->position());
    if (Transform* model = Model(transform())) copy->transform()->SetParent(model, true);
    // Set after the reparenting, since local angles are relative to the final parent.
    copy->transform()->SetLocalEulerAngles(Vector3(0, 0, 90));
}

void DartsBullet::Expression(GameObject* target) {
    Transform* self = transform();
    if (!StruckWorm(target)) {
        // Sticking to the target lets the projectile move along with it; scenery is left without a
        // child.
        if (!target->CompareTag(Tag::SCENE)) self->SetParent(target->transform(), true);
        if (auto* body = target->GetComponentInChildren<Rigidbody>())
            body->AddForce((target->transform()->position() - self->position()).normalized() * 150);
    }
    if (auto* destructible = target->GetComponent<Destructible>()) {
        destructible->Activate();
        // An object that already has a Rubbish does not get a second one.
        if (!target->GetComponent<Rubbish>()) target->AddComponent<Rubbish>()->Delete();
    }
    // Unlike the push above, this one also applies to creatures, but needs the body on the target
    // itself.
    if (auto* body = target->GetComponent<Rigidbody>()) body->AddForce(self->forward() * 100);
}

Coroutine DartsBullet::DestoryDarts() {
    co_await WaitForSeconds(7);
    float t = 0.2f;
    while (t > 0) {
        t -= Time::deltaTime();
        // Shrinks over 0.2 seconds: t = 0.2 gives full scale, t = 0.1 gives half.
        transform()->SetLocalScale(Vector3::one * t * 5);
        co_await NextFrame();
    }
    Destroy(gameObject());
}

}  // namespace sk
