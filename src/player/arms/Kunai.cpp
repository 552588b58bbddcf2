/*
 * Registers the kunai weapon under Arms, as ThrowingArms itself is unregistered.
 */
#include "player/arms/Kunai.h"

#include "platform/core/Reflect.h"

namespace sk {

SK_COMPONENT(Kunai, Arms) {}

}  // namespace sk
