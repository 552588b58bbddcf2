/*
 * Starts a Runtime, runs two frames, opens the panel named in the options on the play scene's HUD,
 * and leaves the rest of the run and the exit code to Runtime::Run. The two early frames count
 * toward the run's frame total, because Run goes on from the same counter. A scene that does not
 * load or has no HUD gives 1, an unknown panel name 2.
 */
#include "app/PanelShot.h"

#include <cstdio>
#include <string>

#include "app/AppOptions.h"
#include "app/Runtime.h"
#include "data/G.h"
#include "data/Progress.h"
#include "level/GameManager.h"
#include "platform/ui/Button.h"
#include "ui/GM.h"
#include "ui/PlayUI.h"
#include "ui/ShopPanel.h"
#include "ui/UnlockPanel.h"

namespace sk {
namespace {

// False only for a name outside the list; "hud" opens nothing and still succeeds, so the run shows
// the bare HUD.
bool Open(const std::string& name, PlayUI& hud) {
    if (name == "shop" || name == "shop-epic") {
        hud.ShowShopPanel();
        if (name == "shop-epic" && hud.shopPanel && hud.shopPanel->epicArmsButton) hud.shopPanel->epicArmsButton->Press();
    } else if (name == "manual") {
        hud.ShowManualPanel();
    } else if (name == "unlock") {
        if (hud.unlockPanel) hud.unlockPanel->ShowPanel();
    } else if (name == "debug") {
        if (hud.GM && hud.GM->panel) hud.GM->panel->SetActive(true);
    } else if (name != "hud") {
        return false;
    }
    return true;
}

}  // namespace

int RunPanelShot(const AppOptions& options) {
    Runtime runtime(options);
    if (options.levelFrom > 0) Progress::JumpToLevel(options.levelFrom);
    if (!runtime.Start()) {
        std::fprintf(stderr, "skitter: scene \"%s\" could not be loaded\n", options.scene.c_str());
        return 1;
    }
    runtime.Frame();
    PlayUI* hud = GameManager::instance ? GameManager::instance->playUI.get() : nullptr;
    if (!hud) {
        std::fprintf(stderr, "skitter: --open needs the play scene (--scene PlayScene)\n");
        return 1;
    }
    // The shop's first frame reads its price; the shop opened on a later frame, as a tap would.
    runtime.Frame();
    if (!Open(options.openPanel, *hud)) {
        std::fprintf(stderr, "skitter: unknown panel \"%s\" (shop, shop-epic, manual, unlock, debug, hud)\n",
                     options.openPanel.c_str());
        return 2;
    }
    return runtime.Run();
}

}  // namespace sk
