// Offscreen screenshots of the interface states a new player meets: the HUD at phone sizes and in
// landscape, the first-run hints, the pause screen, the settings with their comfort rows, the
// reward level's top bar, the warning before an attack and the rewarded advertisement's closing
// line; and the HUD, the settings, the shop and the unlock panel in every shipped language.
// Usage: uishots OUT_DIR [--assets DIR]   (needs a GL context: SDL_VIDEODRIVER=offscreen or Xvfb)
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ads/SDKManager.h"
#include "camera/CameraFollow.h"
#include "creatures/Worm.h"
#include "app/AppOptions.h"
#include "app/Runtime.h"
#include "data/Accessibility.h"
#include "data/G.h"
#include "data/Language.h"
#include "level/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/SystemLocale.h"
#include "platform/core/Transform.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "ui/PausePanel.h"
#include "ui/PlayUI.h"
#include "ui/UnlockPanel.h"

namespace sk {
namespace {

constexpr float kDt = 1.0f / 60.0f;

struct Shot {
    std::string name;
    int width, height;
    std::function<void()> prefs;                    // before the game starts
    std::function<void(Runtime&)> act;              // once the play scene has settled
};

void Seconds(Runtime& r, float s) {
    for (int i = 0; i < static_cast<int>(s / kDt + 0.5f); ++i) r.Frame();
}

// Starts the level, waits for the search to begin, then lets it run `settle` seconds.
void StartLevel(Runtime& r, float settle) {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    gm->GameStartClick();
    for (int i = 0; i < 300 && gm->gp != GamePhase::Start; ++i) r.Frame();
    Seconds(r, settle);
}

// The found marker over the creature, held in view for the picture.
void ShowMarker(Runtime& r) {
    StartLevel(r, 1.5f);
    GameManager* gm = GameManager::instance;
    Camera* camera = Camera::main();
    if (!gm || !gm->spider || !gm->warning || !camera) return;
    GameObject* marker = gm->warning.get();
    marker->SetActive(true);
    marker->transform()->SetPosition(GameManager::MarkerSpot(gm->spider.get(), camera));
    marker->transform()->LookAt(camera->transform());
}

// A dart thrown at the floor beside the creature: the impact's puff.
void DartPuff(Runtime& r) {
    StartLevel(r, 2.0f);
    GameManager* gm = GameManager::instance;
    Camera* camera = Camera::main();
    if (!gm || !gm->spider || !camera) return;
    Vector3 s = camera->WorldToScreenPoint(gm->spider->transform()->position() + Vector3(0.5f, 0, 0.3f));
    gm->ControlStart(Vector2(s.x, s.y));
    r.Frame();
    gm->ControlEnd(Vector2(s.x, s.y));
    for (int i = 0; i < 120; ++i) {
        r.Frame();
        if (GameObject::Find("DartHit(Clone)") || GameObject::Find("DartHit")) break;
    }
    Seconds(r, 0.08f);
}

// The creature's last seconds before it attacks: the pulsing ring and the countdown.
void AttackWarningShot(Runtime& r) {
    StartLevel(r, 1.5f);
    GameManager* gm = GameManager::instance;
    if (!gm || gm->spiders.empty() || !gm->spiders[0]) return;
    if (Worm* worm = gm->spiders[0]->GetComponentInChildren<Worm>(true)) worm->attactTime = worm->endTime - 6.2f;
    Seconds(r, 0.3f);
}

void EndPanel(Runtime& r, bool victory) {
    if (GameManager::instance && GameManager::instance->playUI)
        GameManager::instance->playUI->ShowSettlementPanel(victory);
    Seconds(r, 1);
}

// The view turned away from the creature: the off-screen indicator points at it.
void TurnAway(Runtime& r) {
    StartLevel(r, 0.1f);
    GameManager* gm = GameManager::instance;
    if (!gm || !gm->cameraFollow || !gm->cameraFollow->cameraRoot) return;
    Transform* rig = gm->cameraFollow->cameraRoot.get();
    rig->SetRotation(rig->rotation() * Quaternion::Euler(0, 60, 0));
    Seconds(r, 0.2f);
}

PlayUI* Hud() { return GameManager::instance ? GameManager::instance->playUI.get() : nullptr; }

// The HUD, the settings, the shop and the unlock panel in one language.
void AddLanguageShots(std::vector<Shot>& shots, const std::string& code) {
    auto prefs = [code] { PlayerPrefs::SetString(G::LANGUAGE, code); };
    auto atLevel2 = [code] {
        PlayerPrefs::SetString(G::LANGUAGE, code);
        PlayerPrefs::SetInt(G::LEVEL, 2);
    };
    std::string name = "language_" + code + "_";
    shots.push_back({name + "hud", 405, 720, atLevel2, nullptr});
    shots.push_back({name + "settings", 405, 720, prefs, [](Runtime& r) {
                         if (GameManager::instance) GameManager::instance->ShowSettings();
                         Seconds(r, 1);
                     }});
    shots.push_back({name + "shop", 405, 720, atLevel2, [](Runtime& r) {
                         if (PlayUI* hud = Hud()) hud->ShowShopPanel();
                         Seconds(r, 1);
                     }});
    shots.push_back({name + "unlock", 405, 720, prefs, [](Runtime& r) {
                         if (PlayUI* hud = Hud(); hud && hud->unlockPanel) hud->unlockPanel->ShowPanel();
                         Seconds(r, 1.5f);
                     }});
}

PausePanel* Pause() {
    GameObject* canvas = GameObject::Find("Canvas");
    return canvas ? canvas->GetComponentInChildren<PausePanel>(true) : nullptr;
}

bool Take(const Shot& shot, const std::string& outDir, const std::string& assets) {
    namespace fs = std::filesystem;
    std::string data = (fs::temp_directory_path() / ("uishots-" + shot.name)).string();
    std::error_code ec;
    fs::remove_all(data, ec);
    AppOptions o;
    o.width = shot.width;
    o.height = shot.height;
    o.fixedDt = kDt;
    o.dataDir = data;
    o.assetsDir = assets;
    o.screenshot = outDir + "/" + shot.name + ".png";  // a hidden window
    bool ok = false;
    {
        Runtime r(o);
        // A new player on an English system, the same on every machine: the row says "System".
        SystemLocale::Override(std::vector<std::string>{"en"});
        if (shot.prefs) shot.prefs();
        if (r.Start()) {
            Seconds(r, 3);  // the boot scene hands over, the banner loads
            if (shot.act) shot.act(r);
            r.Frame();
            ok = r.SaveScreenshot(o.screenshot);
        }
    }
    PlayerPrefs::Close();
    fs::remove_all(data, ec);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", o.screenshot.c_str());
    return ok;
}

}  // namespace
}  // namespace sk

int main(int argc, char** argv) {
    using namespace sk;
    if (argc < 2) {
        std::fprintf(stderr, "usage: uishots OUT_DIR [--assets DIR]\n");
        return 2;
    }
    std::string out = argv[1];
    std::string assets = argc > 3 && std::string(argv[2]) == "--assets" ? argv[3] : Runtime::FindAssets(argv[0]);
    std::filesystem::create_directories(out);

    auto rewardLevel = [] {
        PlayerPrefs::SetInt("Level", 4);  // a reward level is inserted before level 4
        PlayerPrefs::SetString("data_center", R"({"keys":["Money"],"values":[12345]})");
    };
    auto colourBlind = [] { PlayerPrefs::SetInt(Accessibility::COLOR_BLIND, 1); };
    std::vector<Shot> shots{
        {"hud_405x720", 405, 720, nullptr, nullptr},
        {"hud_720x1280", 720, 1280, nullptr, nullptr},
        {"hud_1080x1920", 1080, 1920, nullptr, nullptr},
        {"hud_landscape_1280x720", 1280, 720, nullptr, nullptr},
        {"first_level_hint", 405, 720, nullptr, [](Runtime& r) { StartLevel(r, 0.3f); }},
        {"first_throw_hint", 405, 720, nullptr, [](Runtime& r) { StartLevel(r, 1.5f); }},
        {"found_marker", 405, 720, nullptr, ShowMarker},
        {"found_marker_colour_blind", 405, 720, colourBlind, ShowMarker},
        {"offscreen_indicator", 405, 720, nullptr, TurnAway},
        {"attack_warning", 405, 720, nullptr, AttackWarningShot},
        {"attack_warning_colour_blind", 405, 720, colourBlind, AttackWarningShot},
        {"dart_impact_puff", 405, 720, nullptr, DartPuff},
        {"offscreen_indicator_colour_blind", 405, 720, colourBlind, TurnAway},
        {"pause_screen", 405, 720, nullptr,
         [](Runtime& r) {
             StartLevel(r, 1.5f);
             if (PausePanel* p = Pause()) p->Pause();
             Seconds(r, 1);
         }},
        {"pause_screen_landscape", 1280, 720, nullptr,
         [](Runtime& r) {
             StartLevel(r, 1.5f);
             if (PausePanel* p = Pause()) p->Pause();
             Seconds(r, 1);
         }},
        {"accessibility_settings", 405, 720, nullptr,
         [](Runtime& r) {
             if (GameManager::instance) GameManager::instance->ShowSettings();
             Seconds(r, 1);
         }},
        {"accessibility_settings_landscape", 1280, 720, nullptr,
         [](Runtime& r) {
             if (GameManager::instance) GameManager::instance->ShowSettings();
             Seconds(r, 1);
         }},
        {"large_text_settings", 405, 720, [] { PlayerPrefs::SetInt(Accessibility::LARGE_TEXT, 1); },
         [](Runtime& r) {
             if (GameManager::instance) GameManager::instance->ShowSettings();
             Seconds(r, 1);
         }},
        {"victory_panel", 405, 720, nullptr, [](Runtime& r) { EndPanel(r, true); }},
        {"victory_panel_landscape", 1280, 720, nullptr, [](Runtime& r) { EndPanel(r, true); }},
        {"fail_panel_landscape", 1280, 720, nullptr, [](Runtime& r) { EndPanel(r, false); }},
        {"ad_closing_line", 405, 720, nullptr,
         [](Runtime& r) {
             SDKManager::ShowRewardAd("reward_money_x3", 1);
             Seconds(r, 40);  // past the countdown; the overlay waits for its close button
         }},
        // Last: the coins they set stay in the process's save store.
        {"reward_top_bar", 405, 720, rewardLevel, nullptr},
        {"reward_top_bar_landscape", 1280, 720, rewardLevel, nullptr},
    };
    for (const std::string& code : Language::Shipped()) AddLanguageShots(shots, code);
    int failed = 0;
    for (const Shot& shot : shots) failed += Take(shot, out, assets) ? 0 : 1;
    return failed ? 1 : 0;
}
