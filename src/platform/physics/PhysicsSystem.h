#pragma once
#include "platform/core/Engine.h"

namespace sk {

// Plugs the physics world into the frame: one step per fixed step, then its events.
// Reads the layer settings ("physics") from the resource store when it is made.
class PhysicsSystem final : public EngineSystem {
public:
    PhysicsSystem();
    void OnFixedStep(float dt) override;
};

}  // namespace sk
