#pragma once
#include "platform/core/Behaviour.h"

namespace sk {

// A label that keeps facing the main camera, mirrored so its text reads the right way.
class LookAtCamera : public Behaviour {
public:
    void Start() override;
    void Update() override;
};

}  // namespace sk
