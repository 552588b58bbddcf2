#pragma once
#include "platform/core/Behaviour.h"

namespace sk {

// A marker on loose room clutter, without behaviour.
class Sundries : public Behaviour {};

}  // namespace sk
