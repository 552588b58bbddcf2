#pragma once
#include "platform/core/Behaviour.h"

namespace sk {

// A marker on props, without behaviour; what others treat as an obstacle is the tag "obstacle".
class Obstacle : public Behaviour {};

}  // namespace sk
