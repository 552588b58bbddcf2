/*
 * Reads pixels from a captured frame and writes it as a PNG. SaveScreenshot has the backend fill
 * an image through Capture, then hands it to SavePng; each failing step logs its own reason and
 * returns false.
 */
#include "platform/render/Renderer.h"

#include <stb_image_write.h>

#include "platform/core/Debug.h"
#include "platform/core/Text.h"

namespace sk {

Color FrameImage::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear;
    // Rows are stored from the top while y counts from the bottom: in an image 100 high, y 0 reads
    // row 99.
    size_t i = (static_cast<size_t>(height - 1 - y) * width + x) * 4;
    return Color(rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f);
}

bool FrameImage::SavePng(const std::string& path) const {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
        Debug::LogError(Concat("screenshot \"", path, "\": no image to write"));
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        Debug::LogError(Concat("screenshot \"", path, "\": cannot write the file"));
        return false;
    }
    return true;
}

bool Renderer::SaveScreenshot(const std::string& path) {
    FrameImage image;
    if (!Capture(image)) {
        Debug::LogError(Concat("screenshot \"", path, "\": this renderer has drawn no frame"));
        return false;
    }
    return image.SavePng(path);
}

}  // namespace sk
