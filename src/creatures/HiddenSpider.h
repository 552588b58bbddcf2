#pragma once
#include "creatures/Worm.h"

namespace sk {

// A creature waiting still and weightless in a hiding spot until something wakes it.
class HiddenSpider : public Worm {
public:
    void Start() override;
    using Worm::Death;
    // Dies as any creature, never dismembered, and keeps its gravity on afterwards.
    void Death(bool isDismember) override;
};

}  // namespace sk
