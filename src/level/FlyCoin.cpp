/*
 * Registers the coin's start position and scatter range by name.
 */
#include "level/FlyCoin.h"

#include "platform/core/Reflect.h"

namespace sk {

SK_COMPONENT(FlyCoin, Component) {
    r.Field("startPos", &FlyCoin::startPos);
    r.Field("range", &FlyCoin::range);
}

}  // namespace sk
