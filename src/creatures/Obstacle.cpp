/*
 * Registers a component that has no reflected fields and no code of its own.
 */
#include "creatures/Obstacle.h"

#include "platform/core/Reflect.h"

namespace sk {

SK_COMPONENT(Obstacle, Behaviour) {}

}  // namespace sk
