#pragma once
#include "platform/core/Behaviour.h"

namespace sk {

// A marker without behaviour.
class TestCompression : public Behaviour {};

}  // namespace sk
