#pragma once

namespace sk {

// Development builds (the desktop build) carry the debug panel and the developer keys; a build
// configured with SKITTER_DEV_TOOLS off (the browser build) leaves them out.
#ifdef SKITTER_DEV_TOOLS
inline constexpr bool kDevTools = true;
#else
inline constexpr bool kDevTools = false;
#endif

}  // namespace sk
