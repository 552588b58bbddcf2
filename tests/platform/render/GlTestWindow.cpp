/*
 * Makes one hidden window and its GL renderer on the first request and hands the same pair to
 * later callers, resized if needed. The attempt is marked before it starts, so after a failure
 * further calls return null without trying again.
 */
#include "GlTestWindow.h"

namespace sk::test {

GlTestWindow* GlTestWindow::Get(int width, int height) {
    static std::unique_ptr<GlTestWindow> shared;
    static bool tried = false;
    if (!tried) {
        tried = true;
        WindowOptions o;
        o.hidden = true;
        o.vsync = false;
        o.width = width;
        o.height = height;
        auto w = Window::Create(o);
        if (w) {
            auto r = Renderer::CreateGl(*w);
            if (r) {
                shared = std::make_unique<GlTestWindow>();
                shared->window = std::move(w);
                shared->renderer = std::move(r);
            }
        }
    }
    if (!shared) return nullptr;
    if (shared->window->width() != width || shared->window->height() != height) shared->window->SetSize(width, height);
    return shared.get();
}

}  // namespace sk::test
