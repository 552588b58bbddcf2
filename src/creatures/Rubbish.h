#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Coroutine.h"

namespace sk {

// Debris that waits a second, shrinks away over five and disappears.
class Rubbish : public Behaviour {
public:
    void Delete();
    Coroutine Shrink();
};

}  // namespace sk
