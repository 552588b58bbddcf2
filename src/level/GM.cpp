/*
 * Registers the debug panel's component and its one field by name.
 */
#include "level/GM.h"

#include "platform/core/Reflect.h"

namespace sk {

SK_COMPONENT(GM, Behaviour) { r.Field("panel", &GM::panel); }

}  // namespace sk
