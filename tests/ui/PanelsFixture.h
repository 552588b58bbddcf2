#pragma once
// The play scene with a configuration made for the panels: eight ordinary and five senior
// weapons (all but the first sold in the shop; weapon 3 asks for three advertisements), a
// number of creature-manual entries of which the first two are on the level track (unlocking
// when the player reaches levels 4 and 7), two rooms and one progress segment [1, 5].
#include <string>

#include "ads/AdsManager.h"
#include "ads/SDKManager.h"
#include "data/G.h"
#include "data/GameData.h"
#include "level/PlaySceneFixture.h"
#include "platform/core/Text.h"
#include "platform/services/DesktopServices.h"
#include "ui/PlayUI.h"

namespace sk::test {

inline std::string PanelConfig(int manualEntries = 2, const std::string& shopSpend = "[100, 200, 500]") {
    std::string arms = "[", unlocks = "[", worms = "[";
    for (int id = 1; id <= 13; ++id) {
        arms += Concat(id > 1 ? "," : "", R"({"id": )", id, R"(, "name": "W)", id, R"(", "iconName": "icon_darts", )",
                       R"("silhouetteName": ["silhouette_darts_back", "silhouette_darts_fill"], "isSenior": )",
                       id > 8 ? 1 : 0, "}");
        unlocks += Concat(id > 1 ? "," : "", R"({"id": )", id, R"(, "typeName": "armsDatas", "typeId": )", id,
                          R"(, "order": )", id == 1 ? 0 : -1, R"(, "ad": )", id == 3 ? 3 : 0, "}");
    }
    for (int i = 1; i <= manualEntries; ++i) {
        worms += Concat(i > 1 ? "," : "", R"({"id": )", i, R"(, "name": "Spider", "iconName": "icon_spider", )",
                        R"("silhouetteName": ["silhouette_spider_back", "silhouette_spider_fill"]})");
        // Entry 101 unlocks at level 4 (order 1, 3 levels), entry 102 at level 7 with three ads.
        int order = i <= 2 ? i : 0;
        unlocks += Concat(R"(,{"id": )", 100 + i, R"(, "typeName": "wormManualDatas", "typeId": )", i, R"(, "order": )",
                          order, R"(, "needLevel": 3, "ad": )", i == 2 ? 3 : 0, "}");
    }
    std::string levels = "[";
    for (int id = 1; id <= 40; ++id) levels += Concat(id > 1 ? "," : "", R"({"id": )", id, R"(, "levelId": 1})");
    return ConfigText({
        {"levels", levels + "]"},
        {"userControl", Concat(R"({"money": [10, 11], "shopSpend": )", shopSpend, R"(, "shopGain": [100, 150]})")},
        {"armsDatas", arms + "]"},
        {"unlockDatas", unlocks + "]"},
        {"wormManualDatas", worms + "]"},
        {"sceneDatas", R"([{"id": 1, "name": "Bedroom", "iconName": "scene_bedroom"},
                           {"id": 2, "name": "Kitchen", "iconName": "scene_kitchen"}])"},
        {"levelProcesseDatas", R"([{"id": 1, "startLevel": 1, "endLevel": 5, "sceneId": [1, 2]}])"},
    });
}

class PanelsFixture : public PlaySceneFixture {
protected:
    // The play scene at saved level `level`, with the panels' configuration.
    GameManager* Play(int level, const std::string& config = PanelConfig()) {
        UseConfig(config);
        PlayerPrefs::SetInt("Level", level);
        GameManager* gm = StartLevel();
        hud = gm ? gm->playUI.get() : nullptr;
        return gm;
    }
    // Rewarded advertisements that load at once and are watched to the end.
    void InstallAds() {
        auto sim = DesktopServices::simulator();
        savedAds_ = sim->settings();
        AdSimulatorSettings s = savedAds_;
        s.loadLatency = 0.05f;
        s.viewer = AdViewer::WatchToEnd;
        sim->SetSettings(s);
        AdsManager::successCallback = nullptr;
        // In the game the ad manager is made at boot, before any level: its own read of the
        // configuration must not pull the records from under the panels already showing them.
        std::shared_ptr<GameData> config = G::dc.gd;
        ads = GameObject::Create("Ads")->AddComponent<AdsManager>();
        G::dc.gd = config;
        Step();
        ads->InitAd();
        SDKManager::adsManager = ads;
        StepSeconds(0.3f);
    }
    // Watches the advertisement that the last request showed; true when its reward ran.
    bool WatchAd() {
        return StepUntil([] { return !AdsManager::successCallback; }, 60.0f);
    }
    void TearDown() override {
        if (ads) DesktopServices::simulator()->SetSettings(savedAds_);
        SDKManager::adsManager = nullptr;
        AdsManager::successCallback = nullptr;
        PlaySceneFixture::TearDown();
    }

    PlayUI* hud = nullptr;
    AdsManager* ads = nullptr;

private:
    AdSimulatorSettings savedAds_;
};

}  // namespace sk::test
