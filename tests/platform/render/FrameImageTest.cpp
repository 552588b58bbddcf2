/*
 * Checks that saving a frame as PNG reports success exactly when the file was written, for a good
 * path, a full device and a missing folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/render/Renderer.h"
#include "support/EngineFixture.h"

namespace sk {
namespace {

// A picture that cannot be written whole is a failure, not a cut-off file and a success.
TEST(FrameImage, SavePngFailsUnlessTheWholeFileIsWritten) {
    FrameImage image;
    image.width = 64;
    image.height = 64;
    image.rgba.resize(64 * 64 * 4);
    for (size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = static_cast<unsigned char>(i * 7919 % 251);
    std::string dir = test::MakeTempDir("frame-image");
    struct Case {
        std::string path;
        bool written;
    };
    // On Linux /dev/full opens like a file but refuses writes for lack of space, so it tests a
    // failure that comes after a successful open.
    const Case cases[] = {{dir + "/shot.png", true}, {"/dev/full", false}, {dir + "/no/such/folder/shot.png", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(image.SavePng(c.path), c.written) << c.path;
        if (c.path.starts_with(dir)) {
            EXPECT_EQ(std::filesystem::exists(c.path), c.written) << c.path;
        }
    }
    EXPECT_GT(std::filesystem::file_size(dir + "/shot.png"), 100u);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sk
