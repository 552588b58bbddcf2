/*
 * Registers CameraManager for reflection as a Behaviour without fields.
 */
#include "camera/CameraManager.h"

#include "platform/core/Reflect.h"

namespace sk {

SK_COMPONENT(CameraManager, Behaviour) {}

}  // namespace sk
