#pragma once
// The play scene over the source tree's assets, with a configuration and a region template of
// the test's own: a temporary asset root that links every real asset folder but those two.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/ConfigText.h"
#include "data/G.h"
#include "data/UnlockManager.h"
#include "level/GameManager.h"
#include "platform/io/Resources.h"
#include "platform/services/Analytics.h"
#include "support/SceneFixture.h"

namespace sk::test {

// One viewpoint and no waves: a started level is won by the first wave change.
constexpr const char* kRegionTemplate = R"({ "name": "Region_1",
  "components": [ { "type": "Region", "cameraPos": ["Region_1/View_0"] } ],
  "children": [ { "name": "View_0", "position": [0, 2.87, 0] } ] })";

class RecordingSink : public AnalyticsSink {
public:
    void Write(const AnalyticsRecord& record) override {
        if (record.sdk == "attribution") names.push_back(record.name);
    }
    std::vector<std::string> names;
};

class PlaySceneFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        namespace fs = std::filesystem;
        root_ = MakeTempDir("play-assets");
        for (const fs::directory_entry& entry : fs::directory_iterator(std::string(SKITTER_SOURCE_DIR) + "/assets")) {
            std::string name = entry.path().filename().string();
            if (name != "game_data.json" && name != "Level") fs::create_symlink(entry.path(), fs::path(root_) / name);
        }
        fs::create_directory(fs::path(root_) / "Level");
        WriteFile(root_ + "/Level/Level_1.json", kRegionTemplate);
        UseConfig(ConfigText());
        Resources::SetRoot(root_);

        // What a new process starts with.
        G::dc = DataCenter();
        UnlockManager::isInit = false;
        UnlockManager::unlockDataDict.clear();
        sink_ = std::make_shared<RecordingSink>();
        Analytics::SetSink(sink_);
    }
    void TearDown() override {
        Analytics::SetSink(nullptr);
        SceneFixture::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    void UseConfig(const std::string& text) {
        WriteFile(root_ + "/game_data.json", text);
        Resources::ClearCache();
    }
    // A region template of the source tree played as "Level/Level_" + levelId.
    void UseRegion(int levelId, const std::string& templatePath) {
        std::filesystem::copy_file(std::string(SKITTER_SOURCE_DIR) + "/assets/" + templatePath + ".json",
                                   Concat(root_, "/Level/Level_", levelId, ".json"),
                                   std::filesystem::copy_options::overwrite_existing);
        Resources::ClearCache();
    }
    // Loads the play scene and runs its first frame.
    GameManager* StartLevel() {
        if (!LoadScene("PlayScene")) return nullptr;
        Step();
        return GameManager::instance;
    }
    const std::vector<std::string>& events() const { return sink_->names; }
    const std::string& root() const { return root_; }

private:
    std::string root_;
    std::shared_ptr<RecordingSink> sink_;
};

}  // namespace sk::test
