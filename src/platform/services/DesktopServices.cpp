/*
 * Connects the simulated ad network and the default analytics log to the engine, and draws the ads
 * over the game. Install creates the simulator, makes it the advertising backend and registers an
 * overlay system. Each frame that system first ticks the simulator, then reads its state back to
 * update the canvas; presses on the close button and the banner go the other way, into the
 * simulator. Uninstall takes these connections apart again.
 */
#include "platform/services/DesktopServices.h"

#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/input/Screen.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace sk {
namespace {

RectTransform* AddRect(GameObject* g, Vector2 anchorMin, Vector2 anchorMax, Vector2 pos, Vector2 size) {
    // Reuses a RectTransform the object already has, so a second one is not added.
    auto* rt = g->GetComponent<RectTransform>();
    if (!rt) rt = g->AddComponent<RectTransform>();
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetAnchoredPosition(pos);
    rt->SetSizeDelta(size);
    return rt;
}

Text* AddLabel(GameObject* parent, const char* name, Vector2 pos, Vector2 size, int fontSize) {
    GameObject* g = GameObject::Create(name, parent->transform());
    AddRect(g, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    auto* text = g->AddComponent<Text>();
    text->fontSize = fontSize;
    text->alignment = TextAnchor::MiddleCenter;
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    // The label lies over a button or panel, which should get the press instead.
    text->raycastTarget = false;
    return text;
}

constexpr int kCountdownDigitSize = 120;
constexpr int kClosingLineSize = 52;
constexpr float kBannerHeight = 100;  // canvas units of the overlay
// Goes both to the canvas in Build and to BannerScale; the two must agree, or the reserved band
// would not match the drawn banner.
constexpr float kMatch = 0.5f;
const Vector2 kReference{720, 1280};

// Ticks the simulator's clock and draws what it shows: a full-screen advertisement with its
// countdown and close button, and the banner at the bottom. Main thread only.
class AdOverlay final : public EngineSystem {
public:
    std::weak_ptr<AdSimulator> simulator;
    bool draw = true;

    void OnFrameBegin() override {
        // Unscaled time keeps the countdown running while the game's time scale is 0, as when a
        // handler pauses the game for an ad.
        if (auto sim = simulator.lock()) sim->Tick(Time::unscaledDeltaTime());
    }

    void OnAnimate() override {
        auto sim = simulator.lock();
        if (!sim || !draw) return;
        AdShowing showing = sim->showing();
        bool banner = sim->bannerVisible();
        // Interfaces that lay out in the safe area keep clear of the banner's band.
        Screen::SetBannerHeight(banner ? kBannerHeight * BannerScale() : 0);
        // The canvas is built only when there is first something to draw; after that it is kept
        // and its parts are switched on and off.
        if (!root_ && !showing.active && !banner) return;
        if (!root_) Build(sim);
        fullscreen_->SetActive(showing.active);
        // A full-screen ad hides the banner, but the band set above stays reserved, so the layout
        // underneath does not shift.
        banner_->SetActive(banner && !showing.active);
        if (!showing.active) return;
        // Rounded up, so 4.2 seconds left shows 5 and 0.1 shows 1. The closing line appears only
        // at 0, which is also when a rewarded ad pays.
        int left = static_cast<int>(std::ceil(showing.secondsLeft));
        const char* kind = showing.kind == AdKind::Rewarded ? "Rewarded video" : "Advertisement";
        title_->SetText(kind);
        // The digits are big; the closing line has to fit the screen's width.
        countdown_->fontSize = left > 0 ? kCountdownDigitSize : kClosingLineSize;
        countdown_->SetText(left > 0 ? std::to_string(left) : "Thanks for watching!");
        // Closing now would lose the reward, so the button says so until the ad has paid.
        bool early = showing.kind == AdKind::Rewarded && !showing.rewarded && left > 0;
        closeLabel_->SetText(early ? "Close (no reward)" : "Close");
    }

private:
    // The overlay canvas's scale, worked out as its Canvas does, so the band is known before
    // the banner is first laid out.
    static float BannerScale() {
        return Canvas::ScaleFor(kReference, kMatch, Screen::width(), Screen::height());
    }

    void Build(const std::shared_ptr<AdSimulator>& sim) {
        GameObject* root = GameObject::Create("AdOverlay");
        // The overlay has to outlast scene changes, since an ad or the banner may be on show
        // during one.
        DontDestroyOnLoad(root);
        AddRect(root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        auto* canvas = root->AddComponent<Canvas>();
        canvas->sortingOrder = 1000;  // above every game canvas
        canvas->matchWidthOrHeight = kMatch;

        GameObject* full = GameObject::Create("AdFullscreen", root->transform());
        AddRect(full, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        full->AddComponent<Image>()->color = Color(0.07f, 0.08f, 0.12f, 0.97f);  // catches every press
        title_ = AddLabel(full, "AdTitle", {0, 260}, {640, 80}, 48);
        countdown_ = AddLabel(full, "AdCountdown", {0, 40}, {640, 200}, kCountdownDigitSize);
        GameObject* close = GameObject::Create("AdCloseButton", full->transform());
        AddRect(close, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -260}, {420, 110});
        close->AddComponent<Image>()->color = Color(0.9f, 0.9f, 0.93f, 1);
        // The listeners hold the simulator weakly, so the canvas does not keep it alive, and a
        // press after it is gone does nothing.
        std::weak_ptr<AdSimulator> weak = sim;
        close->AddComponent<Button>()->onClick.AddListener([weak] {
            if (auto s = weak.lock()) s->CloseShowing();
        });
        closeLabel_ = AddLabel(close, "Label", {0, 0}, {420, 110}, 36);
        closeLabel_->color = Color(0.1f, 0.1f, 0.15f, 1);

        GameObject* banner = GameObject::Create("AdBanner", root->transform());
        // The offset is half the height, 100 / 2 = 50, so both follow from kBannerHeight.
        AddRect(banner, {0, 0}, {1, 0}, {0, kBannerHeight / 2}, {0, kBannerHeight});
        banner->AddComponent<Image>()->color = Color(0.98f, 0.96f, 0.85f, 1);
        banner->AddComponent<Button>()->onClick.AddListener([weak] {
            if (auto s = weak.lock()) s->ClickBanner();
        });
        Text* bannerText = AddLabel(banner, "Label", {0, 0}, {700, 90}, 30);
        bannerText->SetText("Sponsored - tap to learn more");
        bannerText->color = Color(0.25f, 0.2f, 0.1f, 1);

        // Setting root_ also marks the overlay as built for OnAnimate.
        root_ = root;
        fullscreen_ = full;
        banner_ = banner;
    }

    Ref<GameObject> root_;
    Ref<GameObject> fullscreen_;
    Ref<GameObject> banner_;
    Ref<Text> title_;
    Ref<Text> countdown_;
    Ref<Text> closeLabel_;
};

// The engine is given this object's address, so it must live as long as it is registered; a global
// does.
AdOverlay gOverlay;
std::shared_ptr<AdSimulator> gSimulator;

}  // namespace

void DesktopServices::Install(const DesktopServicesOptions& options) {
    gSimulator = std::make_shared<AdSimulator>(options.ads);
    Advertising::SetNetwork(gSimulator);
    Analytics::SetSink(nullptr);  // the default log in the data directory
    AppEvents::Reset();
    // The overlay gets its simulator and draw flag before it is registered, so its first frame
    // already finds both.
    gOverlay.simulator = gSimulator;
    gOverlay.draw = options.adOverlay;
    Engine::AddSystem(&gOverlay);
}

// The overlay leaves the engine first, so no later frame ticks the simulator or sets the banner
// height again after it is cleared. The simulator's own pointer goes last; once no other owner is
// left, its destructor stops and joins the callback thread.
void DesktopServices::Uninstall() {
    Engine::RemoveSystem(&gOverlay);
    Screen::SetBannerHeight(0);
    gOverlay.simulator.reset();
    Advertising::SetNetwork(nullptr);
    gSimulator.reset();
}

// Null before Install and after Uninstall, so callers have to check.
std::shared_ptr<AdSimulator> DesktopServices::simulator() { return gSimulator; }

}  // namespace sk
