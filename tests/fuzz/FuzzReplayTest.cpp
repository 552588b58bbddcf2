// Inputs that once broke a fuzz target, kept under tests/fuzz/<target>/, replayed through the
// same loaders in every build (the fuzz build itself runs under its sanitizers).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Loaders.h"
#include "support/EngineFixture.h"

namespace sk::test {
namespace {

using FuzzReplayTest = EngineFixture;

TEST_F(FuzzReplayTest, EveryKeptInputIsReadWithoutHarm) {
    std::error_code ec;
    int replayed = 0;
    for (const fuzz::Target& target : fuzz::Targets()) {
        std::filesystem::path dir = std::filesystem::path(SKITTER_SOURCE_DIR) / "tests" / "fuzz" / target.name;
        if (!std::filesystem::is_directory(dir, ec)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            SCOPED_TRACE(entry.path().string());
            Debug::Capture quiet;
            target.load(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            ++replayed;
        }
    }
    RecordProperty("replayed", replayed);
}

}  // namespace
}  // namespace sk::test
