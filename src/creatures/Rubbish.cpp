/*
 * Removes debris by a coroutine that waits, scales the object down in fixed steps and then
 * destroys it. Delete starts it and returns at once.
 */
#include "creatures/Rubbish.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

namespace sk {

SK_COMPONENT(Rubbish, Behaviour) { r.Routine("Shrink", &Rubbish::Shrink); }

void Rubbish::Delete() { StartCoroutine(Shrink()); }

Coroutine Rubbish::Shrink() {
    co_await WaitForSeconds(1);
    float remaining = 5;
    while (true) {
        co_await WaitForFixedUpdate();
        // Tested before the next subtraction, so the object is destroyed one fixed step after the
        // time has run out. With 2.5 s remaining the factor is 1 - 0.5, which gives half of unit
        // scale.
        if (remaining <= 0) {
            Destroy(gameObject());
            co_return;
        }
        remaining -= Time::fixedDeltaTime();
        // Shrinks from unit scale whatever the object's scale was.
        transform()->SetLocalScale(Vector3::Lerp(Vector3::one, Vector3::zero, 1 - remaining * 0.2f));
    }
}

}  // namespace sk
