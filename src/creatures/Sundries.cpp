/*
 * Registers the component by name, with no fields to load.
 */
#include "creatures/Sundries.h"

#include "platform/core/Reflect.h"

namespace sk {

SK_COMPONENT(Sundries, Behaviour) {}

}  // namespace sk
