/*
 * Registers an empty component without fields, methods or routines.
 */
#include "creatures/TestCompression.h"

#include "platform/core/Reflect.h"

namespace sk {

SK_COMPONENT(TestCompression, Behaviour) {}

}  // namespace sk
