#pragma once
// Headless game scenes for tests: null renderer, silent audio, scripted input, fixed step 1/60,
// seed 1, a temporary data directory and the source tree's assets.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Runtime.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/io/Resources.h"
#include "support/EngineFixture.h"

namespace sk::test {

class SceneFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        dataDir_ = MakeTempDir("scene");
        AppOptions o;
        o.headless = true;
        o.fixedDt = kDt;
        o.seed = 1;
        o.dataDir = dataDir_;
        o.assetsDir = std::string(SKITTER_SOURCE_DIR) + "/assets";
        runtime_ = std::make_unique<Runtime>(o);
    }

    void TearDown() override {
        runtime_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    // Loads a scene now; false when it does not load cleanly.
    bool LoadScene(const std::string& name) { return SceneManager::LoadSceneNow(name); }
    // A copy of a template in the active scene, hooks run.
    GameObject* Spawn(const std::string& templatePath) {
        GameObject* t = Resources::LoadPrefab(templatePath);
        return t ? Instantiate(t) : nullptr;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime_->Frame();
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kDt + 0.5f)); }
    // Steps until the condition holds or the time runs out; true when it held.
    template <class Pred>
    bool StepUntil(Pred pred, float maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds / kDt); ++i) {
            if (pred()) return true;
            Step();
        }
        return pred();
    }

    const std::string& dataDir() const { return dataDir_; }
    Runtime& runtime() { return *runtime_; }

private:
    std::string dataDir_;
    std::unique_ptr<Runtime> runtime_;
};

}  // namespace sk::test
