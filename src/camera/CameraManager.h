#pragma once
#include "platform/core/Behaviour.h"

namespace sk {

// Marks the camera set-up in the scene; it has no behaviour of its own.
class CameraManager : public Behaviour {};

}  // namespace sk
