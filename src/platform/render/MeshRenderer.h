#pragma once
#include "platform/render/RendererComponent.h"

namespace sk {

// Draws `mesh` (a field on the renderer itself; there is no separate mesh-filter component)
// with the object's transform.
class MeshRenderer final : public RendererComponent {};

}  // namespace sk
