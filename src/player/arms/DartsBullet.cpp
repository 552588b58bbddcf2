/*
 * Flies by the base class's step while spinning its model, and at the impact sticks to whatever it
 * hit unless that was a live creature, then breaks or pushes it.
 */
#include "player/arms/DartsBullet.h"

#include "creatures/Rubbish.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Destructible.h"

namespace sk {

SK_COMPONENT(DartsBullet, Bullet) {}

void DartsBullet::Start() { StartCoroutine(DestoryDarts()); }

void DartsBullet::Update() {
    // Read before the base update, which may end the flight, so the model still turns on the
    // impact frame. At speed 1 the turn is 100 degrees a second, or 2 degrees in a 0.02 s frame.
    bool inFlight = isMove;
    Bullet::Update();
    if (!inFlight) return;
    if (Transform* model = Model())
        model->SetLocalEulerAngles(model->localEulerAngles() + Vector3::up * Time::deltaTime() * speed * 100);
}

void DartsBullet::Effect() { EffectOnModel(); }

void DartsBullet::Expression(GameObject* target) {
    if (!StruckWorm(target)) StickTo(target);
    if (auto* destructible = target->GetComponent<Destructible>()) {
        destructible->Activate();
        // A prop that already carries Rubbish is not given a second one.
        if (!target->GetComponent<Rubbish>()) target->AddComponent<Rubbish>()->Delete();
    }
    if (auto* body = target->GetComponent<Rigidbody>()) body->AddForce(transform()->forward() * 100);
}

}  // namespace sk
