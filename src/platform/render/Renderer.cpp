/*
 * Reads pixels from a captured frame and writes it out as a PNG. SaveScreenshot asks the renderer
 * for the frame through Capture and passes it to SavePng, which reports failures at each stage of
 * writing. Each path that returns false logs a line first.
 */
#include "platform/render/Renderer.h"

#include <stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/core/Debug.h"
#include "platform/core/Text.h"

namespace sk {

Color FrameImage::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear;
    // y counts from the bottom while rows are stored top first. In a 10 x 4 image, pixel (2, 0)
    // lies in row 3, at byte (3 * 10 + 2) * 4 = 128.
    size_t i = (static_cast<size_t>(height - 1 - y) * width + x) * 4;
    return Color(rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f);
}

bool FrameImage::SavePng(const std::string& path) const {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
        Debug::LogError(Concat("screenshot \"", path, "\": no image to write"));
        return false;
    }
    // stb's own file writer ignores write errors: a full disk would leave a cut-off picture.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        Debug::LogError(Concat("screenshot \"", path, "\": cannot create the file: ", std::strerror(errno)));
        return false;
    }
    struct Sink {
        std::FILE* file;
        bool ok = true;
    } sink{f};
    // Captures nothing, so it can be passed as a plain function pointer; its state travels through
    // `context`. After one short write, later chunks are skipped.
    auto write = [](void* context, void* data, int size) {
        auto* s = static_cast<Sink*>(context);
        if (s->ok && std::fwrite(data, 1, static_cast<size_t>(size), s->file) != static_cast<size_t>(size)) s->ok = false;
    };
    // The flush pushes buffered bytes out, so a full disk can show up here while errno still tells
    // why.
    bool written = stbi_write_png_to_func(write, &sink, width, height, 4, rgba.data(), width * 4) != 0 && sink.ok &&
                   std::fflush(f) == 0;
    // Saved now because fclose may overwrite errno.
    const int flushError = errno;
    // fclose stands first so that the file is closed even when writing has already failed.
    if (std::fclose(f) != 0 || !written) {
        Debug::LogError(Concat("screenshot \"", path, "\": cannot write the file: ",
                               std::strerror(written ? errno : flushError)));
        // No cut-off picture left behind (a device such as /dev/full stays).
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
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
