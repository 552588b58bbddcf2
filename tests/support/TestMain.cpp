#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/core/Debug.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Log lines stay out of the test output unless asked for.
    if (!std::getenv("SKITTER_TEST_LOG")) sk::Debug::SetEcho(false);
    // Software GL writes its shader cache somewhere harmless.
    std::string cache = std::string(SKITTER_BINARY_DIR) + "/mesa-cache";
    setenv("MESA_SHADER_CACHE_DIR", cache.c_str(), 0);
    return RUN_ALL_TESTS();
}
