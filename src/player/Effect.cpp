/*
 * Copies the effect template under this object and moves the copy to its position, or returns null
 * without a template.
 */
#include "player/Effect.h"

#include "platform/core/Reflect.h"

namespace sk {

SK_COMPONENT(Effect, Component) { r.Field("effectPrefab", &Effect::effectPrefab); }

GameObject* Effect::GetEffect() {
    if (!effectPrefab) return nullptr;
    GameObject* copy = Instantiate(effectPrefab.get(), transform());
    copy->transform()->SetPosition(transform()->position());
    return copy;
}

}  // namespace sk
