#pragma once
#include "platform/core/Component.h"

namespace sk {

// Marks the object whose children form the closed track of the decorative wall spider.
class SpiderPathWall : public Component {};

}  // namespace sk
