#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace sk {

// The debug level and camera panel of development builds.
class GM : public Behaviour {
public:
    Ref<GameObject> panel;  // hidden: the level controller's mouse look runs
};

}  // namespace sk
