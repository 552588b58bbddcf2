/*
 * Registers a marker component that SpiderMoveOnParent searches for below the region.
 */
#include "creatures/SpiderPathWall.h"

#include "platform/core/Reflect.h"

namespace sk {

SK_COMPONENT(SpiderPathWall, Component) {}

}  // namespace sk
