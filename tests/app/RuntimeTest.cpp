#include "app/Runtime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/AppOptions.h"
#include "platform/core/SceneManager.h"
#include "support/EngineFixture.h"

namespace sk {
namespace {

// The play scene loads from the boot scene with a template it links to gone (the camera among
// them): the game stops with exit 1 at once instead of playing on without them.
TEST(Runtime, ASceneThatDidNotLoadCleanlyStopsTheGame) {
    namespace fs = std::filesystem;
    const std::string dir = test::MakeTempDir("broken-scene");
    fs::copy(std::string(SKITTER_SOURCE_DIR) + "/assets", dir + "/assets", fs::copy_options::recursive);
    fs::remove(dir + "/assets/Prefabs/CameraRig.json");
    AppOptions o;
    o.headless = true;
    o.scene = "Boot";
    o.frames = 1200;
    o.dataDir = dir + "/data";
    o.assetsDir = dir + "/assets";
    {
        Runtime runtime(o);
        ASSERT_TRUE(runtime.Start());
        EXPECT_EQ(runtime.Run(), 1);
        EXPECT_EQ(SceneManager::ActiveSceneName(), "PlayScene");
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace sk
