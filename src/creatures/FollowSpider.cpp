#include "creatures/FollowSpider.h"

#include "creatures/Tag.h"
#include "hunt/Hunt.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

namespace sk {

SK_COMPONENT(FollowSpider, Behaviour) {
    r.Field("spider", &FollowSpider::spider);
    r.Field("speed", &FollowSpider::speed);
}

void FollowSpider::Update() {
    if (!spider || !Hunt::current || Hunt::current->gp != GamePhase::Play) return;
    // A dead creature is thrown by physics, out through walls and floors; the point holds where
    // it died until the wave change re-targets it.
    if (spider->CompareTag(Tag::DEATH_WORM)) return;
    Transform* t = transform();
    t->SetPosition(Vector3::Lerp(t->position(), spider->transform()->position(), Time::deltaTime() * speed));
}

}  // namespace sk
