#pragma once
// The OpenGL entry points: libepoxy on the desktop; in the browser, WebGL 2 as OpenGL ES 3.0.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace sk::gl {

// WebGL 2 dropped texture swizzles: there one-channel images go up as white RGBA instead.
#ifdef __EMSCRIPTEN__
inline constexpr bool kTextureSwizzle = false;
#else
inline constexpr bool kTextureSwizzle = true;
#endif

}  // namespace sk::gl
