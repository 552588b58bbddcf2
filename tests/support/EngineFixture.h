/*
 * Brings the engine up and down around each test and leaves time in the test's hands: nothing
 * advances unless Step or StepSeconds ticks it. A derived fixture calls the base SetUp first and
 * then changes what it needs, as the one with temporary assets does with the resource root.
 */
#pragma once
// A bare engine for platform tests: fixed step, fixed seed, a temporary data directory, the
// source tree's assets, and nothing from a previous test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/io/Resources.h"

namespace sk::test {

inline std::string MakeTempDir(const std::string& tag) {
    // mkdtemp replaces the X's in place, so it needs a writable buffer. If it fails, the pattern
    // is returned and no folder has been made.
    std::string pattern = (std::filesystem::temp_directory_path() / ("skitter-" + tag + "-XXXXXX")).string();
    char* made = mkdtemp(pattern.data());
    return made ? std::string(made) : pattern;
}

class EngineFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        Engine::Shutdown();
        Engine::Init();
        Random::InitState(1);
        dataDir_ = MakeTempDir("data");
        PlayerPrefs::SetDataDirectory(dataDir_);
        Resources::SetRoot(std::string(SKITTER_SOURCE_DIR) + "/assets");
    }

    void TearDown() override {
        Engine::Shutdown();
        PlayerPrefs::Close();
        // The folder goes last, after the engine and the preferences are closed. With the error
        // code a failed removal doesn't throw.
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    void Step(int frames = 1, float dt = kDt) {
        for (int i = 0; i < frames; ++i) Engine::Tick(dt);
    }
    void StepSeconds(float seconds, float dt = kDt) {
        // Rounds to the nearest frame, since 0.1 s divided by a sixtieth could come out just under
        // 6 and be cut to 5.
        int frames = static_cast<int>(seconds / dt + 0.5f);
        Step(frames, dt);
    }

    const std::string& dataDir() const { return dataDir_; }

private:
    std::string dataDir_;
};

// The engine with its asset root in a fresh temporary folder, removed after the test.
class TempAssetsFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root_ = MakeTempDir("assets");
        Resources::SetRoot(root_);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // The path is relative to the temporary root, and its subfolders must already exist. The
    // stream closes at the end of the statement, so the file is complete on return.
    void Write(const std::string& path, const std::string& text) { std::ofstream(root_ + "/" + path) << text; }

    std::string root_;
};

}  // namespace sk::test
