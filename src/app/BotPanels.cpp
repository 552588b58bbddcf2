#include "app/BotPanels.h"

#include "data/G.h"
#include "data/GameData.h"
#include "data/Progress.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "ui/ShopPanel.h"

namespace sk {
namespace {

constexpr float kPanelSettle = 0.6f;
// The fill takes a second and the unlock's model pops in 0.3 s later: claim it after that.
constexpr float kUnlockSettle = 1.6f;

bool Shown(const char* path) {
    GameObject* canvas = GameObject::Find("Canvas");
    Transform* t = canvas ? canvas->transform()->Find(path) : nullptr;
    return t && t->gameObject()->activeInHierarchy();
}

int Price() {
    return ShopPanel::Step(G::dc.gd->userControl.shopSpend, Progress::Purchases());
}

}  // namespace

const char* BotPanels::BeforeStart(const Settled& settled) {
    // A level after an unlock advertisement opens on the shop: close it to reach the start.
    bool buying = state_ == Shop::Opening || state_ == Shop::Closing;
    if (!buying && Shown("ShopPanel/Panel"))
        return settled("ShopPanel/Panel", kPanelSettle) ? "ShopPanel/Panel/Box/CloseButton" : "";
    if (!shop_) return nullptr;
    switch (state_) {
        case Shop::Waiting:
            if (!Shown("ShopButton") || G::dc.GetMoney() < Price()) return nullptr;
            state_ = Shop::Opening;
            return "ShopButton";
        case Shop::Opening:
            if (!Shown("ShopPanel/Panel")) return "ShopButton";
            if (!settled("ShopPanel/Panel", kPanelSettle)) return "";
            state_ = Shop::Closing;
            return "ShopPanel/Panel/Box/BuyButton";
        case Shop::Closing:
            // The bought weapon is selected at once: close the shop and keep it.
            if (Shown("ShopPanel/Panel")) return "ShopPanel/Panel/Box/CloseButton";
            state_ = Shop::Done;
            return nullptr;
        case Shop::Done: return nullptr;
    }
    return nullptr;
}

const char* BotPanels::OnUnlockPanel(const Settled& settled) {
    if (!settled(UNLOCK_PANEL, kUnlockSettle)) return nullptr;
    if (Shown("UnlockPanel/Panel/Box/AdButton")) {
        // Watch the advertisement the unlock asks for; when none comes, decline.
        if (!unlockAdTried_) {
            unlockAdTried_ = true;
            return "UnlockPanel/Panel/Box/AdButton";
        }
        return "UnlockPanel/Panel/Box/NoThanksButton";
    }
    return "UnlockPanel/Panel/Box/ContinueButton";
}

}  // namespace sk
