#pragma once
// One hidden window and GL renderer shared by the tests that draw (made on first use). Tests
// skip when no GL context can be made at all.
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

namespace sk::test {

struct GlTestWindow {
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;

    // Null when GL is unavailable; the window is resized to the asked size.
    static GlTestWindow* Get(int width, int height);
};

#define SK_REQUIRE_GL(var, w, h)                                               \
    ::sk::test::GlTestWindow* var = ::sk::test::GlTestWindow::Get(w, h);       \
    if (!var) GTEST_SKIP() << "no OpenGL context can be made on this machine"

}  // namespace sk::test
