#pragma once

namespace sk {

// The size of the screen in pixels: the window's drawable size, or headless the command line's
// --width/--height (default 720 x 1280, the reference portrait layout).
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    // For the app and the window backend; a size that is not positive is ignored.
    static void SetSize(int width, int height) {
        if (width <= 0 || height <= 0) return;
        width_ = width;
        height_ = height;
    }

private:
    static inline int width_ = 720;
    static inline int height_ = 1280;
};

}  // namespace sk
