#pragma once
#include "player/arms/Bullet.h"

namespace sk {

// A crossbow bolt: the plain flight and impact, with the thrown kinds' lifetime.
class BoltButton : public Bullet {
public:
    void Start() override;
};

}  // namespace sk
