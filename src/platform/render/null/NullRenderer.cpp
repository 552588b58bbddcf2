/*
 * Makes the renderer that draws nothing and gives the caller ownership.
 */
#include "platform/render/null/NullRenderer.h"

namespace sk {

std::unique_ptr<Renderer> Renderer::CreateNull() { return std::make_unique<NullRenderer>(); }

}  // namespace sk
