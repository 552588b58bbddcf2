#pragma once
#include "platform/render/RendererComponent.h"

namespace sk {

// A creature's skin. Drawn rigidly with its object's transform: moving parts are child objects
// with renderers of their own, driven by the animator. What the game needs of it is its material.
class SkinnedMeshRenderer final : public RendererComponent {};

}  // namespace sk
