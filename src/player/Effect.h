#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace sk {

// Knows one effect template and makes copies of it at its own place on request.
class Effect : public Component {
public:
    // A new copy of effectPrefab, a child of this object, at this object's position; the caller
    // owns it. Nothing when no template is set.
    GameObject* GetEffect();

    Ref<GameObject> effectPrefab;
};

}  // namespace sk
