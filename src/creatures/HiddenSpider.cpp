/*
 * Start lets Worm set up first, then idles it without gravity; Death restores gravity after the
 * base death.
 */
#include "creatures/HiddenSpider.h"

#include "platform/core/Reflect.h"
#include "platform/physics/Rigidbody.h"

namespace sk {

SK_COMPONENT(HiddenSpider, Worm) {}

void HiddenSpider::Start() {
    Worm::Start();
    Idle();
    if (Rigidbody* rb = body()) rb->SetUseGravity(false);
}

void HiddenSpider::Death(bool isDismember) {
    // A second call must not repeat the death.
    if (wormState == WormState::Death) return;
    Worm::Death(false);
    if (Rigidbody* rb = body()) rb->SetUseGravity(true);
}

}  // namespace sk
