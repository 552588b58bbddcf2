// The moments a phone may end the game without a word: what is pending is saved then.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/AppOptions.h"
#include "app/Runtime.h"
#include "platform/core/Application.h"
#include "platform/io/PlayerPrefs.h"
#include "support/EngineFixture.h"
#include "support/StoreFile.h"

namespace sk {
namespace {

TEST(SaveMoments, LosingFocusSavesWhatIsPendingAtOnce) {
    std::string dir = test::MakeTempDir("focus");
    AppOptions o;
    o.headless = true;
    o.scene = "Sandbox";
    o.dataDir = dir + "/data";
    o.assetsDir = std::string(SKITTER_SOURCE_DIR) + "/assets";
    {
        Runtime runtime(o);
        ASSERT_TRUE(runtime.Start());
        runtime.Frame();
        PlayerPrefs::SetInt("Audio", 0);  // a setting: saved by the next save, whenever it is
        runtime.Frame();
        EXPECT_EQ(test::StoredValue(PlayerPrefs::databasePath(), "Audio"), "");
        Application::SetFocused(false);
        runtime.Frame();
        EXPECT_EQ(test::StoredValue(PlayerPrefs::databasePath(), "Audio"), "0");
        Application::SetFocused(true);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sk
