// layoutcheck [--assets DIR]: lays out every interface state a player meets (the HUD, each panel,
// tab and page, toasts, the reward top bar, the first-run hints, pause, settings) at phone sizes
// and in landscape, with normal and larger text, in the plain and the colour-blind look, in every
// shipped language, and
// prints one line per fault: a text or button outside its panel or the safe area, under the
// banner, on a text or button it does not belong to, or a text bigger than its box.
// Exit code 0 when clean, 1 on faults, 2 on misuse. Headless: no window is needed.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "LayoutRules.h"
#include "app/AppOptions.h"
#include "app/Runtime.h"
#include "common/AssetsOption.h"
#include "data/Accessibility.h"
#include "data/G.h"
#include "data/Language.h"
#include "data/Messages.h"
#include "level/GameManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/GM.h"
#include "ui/ManualPanel.h"
#include "ui/PausePanel.h"
#include "ui/PlayUI.h"
#include "ui/RewardPanel.h"
#include "ui/SettingsUI.h"
#include "ui/SettlementPanel.h"
#include "ui/ShopPanel.h"
#include "ui/ToastManager.h"
#include "ui/UnlockPanel.h"
#include "ui/box/BoxMask.h"
#include "ui/box/UIBox.h"

namespace sk {
namespace {

// The step handed to the runtime as fixedDt. Seconds divides by the same value, so its frame
// counts match game time.
constexpr float kDt = 1.0f / 60.0f;

// One combination of phone and player settings. The sizes table in Check fills in width and height
// alone; Check then builds a full one for each combination.
struct Screenful {
    int width, height;
    bool largeText, colourBlind;
    std::string language = "en";
    // Goes into every fault line. 1280 by 720 with large text in English gives "1280x720
    // large-text"; plain looks and English add nothing.
    std::string Name() const {
        return std::to_string(width) + "x" + std::to_string(height) + (largeText ? " large-text" : "") +
               (colourBlind ? " colour-blind" : "") + (language == "en" ? "" : " " + language);
    }
};

// One game started from a save; each state is shown, checked and put away in turn.
struct Run {
    // Writes preferences before the game starts; null means the game starts with none but the look
    // and language.
    std::function<void()> save;
    // Shown in this order in the same game, so a state may rely on what the one before left open
    // and must put it away itself.
    std::vector<std::pair<std::string, std::function<void(Runtime&)>>> states;
};

// Adding a half rounds to the nearest frame: 0.6 s is 36 steps, and a quotient of 35.999 would
// otherwise be cut to 35.
void Seconds(Runtime& r, float s) {
    for (int i = 0; i < static_cast<int>(s / kDt + 0.5f); ++i) r.Frame();
}

// Null while there is no game manager. Callers test for that, so a missing HUD leaves the screen
// as it was and the check still runs.
PlayUI* Hud() { return GameManager::instance ? GameManager::instance->playUI.get() : nullptr; }

// Passing true takes in inactive children too, which a panel that is not open yet may be.
template <class T> T* InCanvas() {
    GameObject* canvas = GameObject::Find("Canvas");
    return canvas ? canvas->GetComponentInChildren<T>(true) : nullptr;
}

// Both box and page count from 0. A missing mask or box leaves the screen unchanged.
void Page(BoxMask* mask, int box, int page) {
    if (mask && box < static_cast<int>(mask->Boxs.size()) && mask->Boxs[box]) mask->Boxs[box]->TransferPage(page);
}

// A missing mask or box counts as 0 pages, so a caller testing for more than one needs no null
// check of its own.
int Pages(BoxMask* mask, int box) {
    if (!mask || box >= static_cast<int>(mask->Boxs.size()) || !mask->Boxs[box]) return 0;
    return static_cast<int>(mask->Boxs[box]->pages.size());
}

// Corners 0 and 2 are diagonal opposites, enough for position and size: (0, 0) and (405, 60) give
// a rectangle 405 wide and 60 high. Without an active banner the result is the empty rectangle
// that CheckLayout takes as no banner.
Rect BannerRect() {
    GameObject* banner = GameObject::Find("AdBanner");
    if (!banner || !banner->activeInHierarchy()) return Rect();
    Vector3 c[4];
    banner->GetComponent<RectTransform>()->GetWorldCorners(c);
    return Rect(c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y);
}

// Five games: a long walk through the panels from a new save, a reward level, and three levels
// that show only the HUD. Adding a state to the first game means checking what its neighbours open
// and close.
std::vector<Run> Runs() {
    // Nothing to open: the HUD is up once Check has let the game run its first seconds.
    auto hudState = [](Runtime&) {};
    Run first{nullptr, {}};
    first.states = {
        {"hud", hudState},
        {"settings",
         [](Runtime& r) {
             if (GameManager::instance) GameManager::instance->ShowSettings();
             Seconds(r, 1);
         }},
        {"shop",
         [](Runtime& r) {
             // Each state first closes the panel of the one before; left open, its texts would be
             // reported under this state's name.
             if (auto* s = InCanvas<SettingsUI>()) s->Hide();
             if (PlayUI* hud = Hud()) hud->ShowShopPanel();
             Seconds(r, 1);
         }},
        {"shop page 2",
         [](Runtime& r) {
             if (PlayUI* hud = Hud(); hud && hud->shopPanel) Page(hud->shopPanel->boxMask.get(), 0, 1);
             Seconds(r, 1);
         }},
        {"shop epic tab",
         [](Runtime& r) {
             // Pressing the button changes the tab by the same way a player does.
             if (PlayUI* hud = Hud(); hud && hud->shopPanel && hud->shopPanel->epicArmsButton)
                 hud->shopPanel->epicArmsButton->Press();
             Seconds(r, 1);
         }},
        {"manual",
         [](Runtime& r) {
             if (PlayUI* hud = Hud(); hud && hud->shopPanel) hud->shopPanel->HidePanel();
             if (PlayUI* hud = Hud()) hud->ShowManualPanel();
             Seconds(r, 1);
         }},
        {"manual page 2",
         [](Runtime& r) {
             PlayUI* hud = Hud();
             BoxMask* mask = hud && hud->manualPanel ? hud->manualPanel->boxMask.get() : nullptr;
             // With a single page nothing is turned and the first page is checked again.
             if (Pages(mask, 0) > 1) Page(mask, 0, 1);
             Seconds(r, 1);
         }},
        {"unlock",
         [](Runtime& r) {
             if (PlayUI* hud = Hud(); hud && hud->manualPanel) hud->manualPanel->HidePanel();
             if (PlayUI* hud = Hud(); hud && hud->unlockPanel) hud->unlockPanel->ShowPanel();
             Seconds(r, 2);
         }},
        {"toast",
         [](Runtime& r) {
             if (PlayUI* hud = Hud(); hud && hud->unlockPanel) hud->unlockPanel->HidePanel();
             ToastManager::Show(Messages::NO_MONEY, 2);
             Seconds(r, 0.6f);
         }},
        {"victory",
         [](Runtime& r) {
             // Gives the toast of the state before time to leave, so that it is not judged
             // together with the settlement panel.
             Seconds(r, 2);
             if (PlayUI* hud = Hud()) hud->ShowSettlementPanel(true);
             Seconds(r, 1);
         }},
        {"fail",
         [](Runtime& r) {
             // Victory and failure share one settlement panel, so the first face is hidden before
             // the second is shown.
             if (PlayUI* hud = Hud(); hud && hud->settlementPanel) hud->settlementPanel->HideVictoryPanel();
             if (PlayUI* hud = Hud()) hud->ShowSettlementPanel(false);
             Seconds(r, 1);
         }},
        {"debug",
         [](Runtime& r) {
             if (PlayUI* hud = Hud(); hud && hud->settlementPanel) hud->settlementPanel->gameObject()->SetActive(false);
             if (PlayUI* hud = Hud(); hud && hud->GM && hud->GM->panel) hud->GM->panel->SetActive(true);
             Seconds(r, 0.5f);
         }},
        {"look hint",
         [](Runtime& r) {
             if (PlayUI* hud = Hud(); hud && hud->GM && hud->GM->panel) hud->GM->panel->SetActive(false);
             GameManager* gm = GameManager::instance;
             if (!gm) return;
             gm->GameStartClick();
             // Waits for the play phase, but for 300 frames at most (5 s), so a level that never
             // gets there cannot hang the tool.
             for (int i = 0; i < 300 && gm->gp != GamePhase::Start; ++i) r.Frame();
             Seconds(r, 0.3f);
         }},
        {"throw hint", [](Runtime& r) { Seconds(r, 1.2f); }},
        {"pause",
         [](Runtime& r) {
             if (auto* p = InCanvas<PausePanel>()) p->Pause();
             Seconds(r, 1);
         }},
    };
    Run reward{[] {
                   PlayerPrefs::SetInt(G::LEVEL, 4);  // a reward level comes before level 4
                   // The two lists pair up by position, so Money starts at 12345.
                   PlayerPrefs::SetString("data_center", R"({"keys":["Money"],"values":[12345]})");
               },
               {{"reward top bar", hudState},
                {"reward panel",
                 [](Runtime& r) {
                     if (auto* p = InCanvas<RewardPanel>()) p->ShowPanel();
                     Seconds(r, 1);
                 }}}};
    // The level is captured by value below because save is called later, when the loop variable is
    // gone.
    std::vector<Run> runs{first, reward};
    // The progress bar where its unlock badges crowd.
    for (int level : {13, 14, 15})
        runs.push_back({[level] { PlayerPrefs::SetInt(G::LEVEL, level); }, {{"hud level " + std::to_string(level), hudState}}});
    return runs;
}

// Returns the number of faults, or -1 when a game does not start, and adds each fault to byKind.
// Every language costs 100 game starts: 5 sizes, 2 text sizes, 2 looks and 5 runs.
int Check(const std::string& assets, std::map<LayoutFault::Kind, int>& byKind) {
    namespace fs = std::filesystem;
    // 1170 x 2532: a tall phone (19.5:9) at 3x, where the canvas is exactly as wide as its layout.
    const Screenful sizes[] = {{405, 720}, {720, 1280}, {1080, 1920}, {1170, 2532}, {1280, 720}};
    int faults = 0;
    for (const std::string& language : Language::Shipped()) {
        for (const Screenful& size : sizes)
            for (bool large : {false, true})
                for (bool blind : {false, true}) {
                    Screenful screen{size.width, size.height, large, blind, language};
                    for (const Run& run : Runs()) {
                        // The process id keeps two copies of the tool running at once out of each
                        // other's saves.
                        std::string data =
                            (fs::temp_directory_path() / ("layoutcheck-" + std::to_string(::getpid()))).string();
                        std::error_code ec;
                        // No save may survive from an earlier run. With an error code the call
                        // does not throw, and a folder that does not exist is no error.
                        fs::remove_all(data, ec);
                        AppOptions o;
                        o.headless = true;
                        o.width = screen.width;
                        o.height = screen.height;
                        o.fixedDt = kDt;
                        o.dataDir = data;
                        o.assetsDir = assets;
                        {
                            // The inner block ends the runtime before the preferences are closed
                            // and its data folder is deleted.
                            Runtime r(o);
                            // Preferences are set after the runtime has its data folder and before
                            // Start, so the game comes up in the wanted look and language.
                            PlayerPrefs::SetInt(Accessibility::LARGE_TEXT, large ? 1 : 0);
                            PlayerPrefs::SetInt(Accessibility::COLOR_BLIND, blind ? 1 : 0);
                            PlayerPrefs::SetString(G::LANGUAGE, language);
                            if (run.save) run.save();
                            if (!r.Start()) {
                                std::fprintf(stderr, "layoutcheck: the game did not start from %s\n", assets.c_str());
                                return -1;
                            }
                            Seconds(r, 3);  // the boot scene hands over, the banner loads
                            for (const auto& [state, show] : run.states) {
                                show(r);
                                // Some states run no frame themselves; this one lets the latest
                                // changes be laid out before the check.
                                r.Frame();
                                auto* canvas = GameObject::Find("Canvas");
                                for (const LayoutFault& f : CheckLayout(canvas ? canvas->GetComponent<Canvas>() : nullptr,
                                                                        Screen::safeArea(), BannerRect())) {
                                    std::printf("%s, %s: %s: %s (%s)\n", state.c_str(), screen.Name().c_str(), f.path.c_str(),
                                                KindName(f.kind), f.detail.c_str());
                                    ++byKind[f.kind];
                                    ++faults;
                                }
                            }
                        }
                        // Closed before the folder goes, so that the next game does not begin with
                        // this one's values.
                        PlayerPrefs::Close();
                        fs::remove_all(data, ec);
                    }
                }
    }
    return faults;
}

}  // namespace
}  // namespace sk

int main(int argc, char** argv) {
    std::optional<std::string> found = sk::tools::AssetsOption(argc, argv, "layoutcheck");
    if (!found) return 2;
    const std::string& assets = *found;
    sk::Debug::SetEcho(false);  // the game's own log lines would bury the faults
    std::map<sk::LayoutFault::Kind, int> byKind;
    int faults = sk::Check(assets, byKind);
    // A game that did not start is reported as misuse, not as a fault count.
    if (faults < 0) return 2;
    std::string kinds;
    // The map is ordered by the enum, so kinds are listed in the order of their declaration; those
    // without faults do not appear.
    for (const auto& [kind, n] : byKind) kinds += (kinds.empty() ? "" : ", ") + std::to_string(n) + " " + sk::KindName(kind);
    std::printf("layoutcheck: %s: %d fault%s%s%s%s\n", assets.c_str(), faults, faults == 1 ? "" : "s",
                kinds.empty() ? "" : " (", kinds.c_str(), kinds.empty() ? "" : ")");
    // The count itself would not do as an exit code: Unix keeps only its low eight bits, and 256
    // faults would read as success.
    return faults ? 1 : 0;
}
