// The autoplay bot: plays levels through the game's own input (scripted touches), the way a
// player would: drags to find the creature, taps to shoot it, taps the hiding place, takes the
// payout, watches the advertisement a panel offers.
#include "app/Autoplay.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/BotLead.h"
#include "app/BotProfile.h"
#include "app/BotWeapons.h"
#include "app/BotPanels.h"
#include "app/Runtime.h"
#include "creatures/Worm.h"
#include "data/G.h"
#include "data/GameData.h"
#include "data/Progress.h"
#include "level/GameManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/input/scripted/ScriptedInput.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/services/DesktopServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "player/arms/Arms.h"
#include "player/Player.h"

namespace sk {
namespace {

constexpr int kFinger = 0;
constexpr float kTapInterval = 0.35f;     // seconds between shots or presses
constexpr float kLevelTimeout = 300.0f;   // a level that takes longer counts as stuck
constexpr float kMaxDragStep = 120.0f;    // pixels per frame, well under the drag re-anchor jump
constexpr float kPanelSettle = 0.6f;      // seconds a panel takes to pop in

struct LevelRecord {
    int level = 0;
    int levelId = 0;
    int map = 0;
    std::string weapon;
    bool reward = false;
    std::string result;
    float seconds = 0;
    int shots = 0;
    int coins = 0;
    int id = 0;                             // the level record's id
    float gameSeconds = 0;                  // game time from the first look to the end
    std::optional<float> leastAttackLeft;   // the least time any attacker had left
};

// The screen point of an interface object, when it is shown.
bool WidgetPoint(const char* path, Vector2& out) {
    GameObject* canvas = GameObject::Find("Canvas");
    Transform* t = canvas ? canvas->transform()->Find(path) : nullptr;
    if (!t || !t->gameObject()->activeInHierarchy()) return false;
    auto* rect = t->gameObject()->GetComponent<RectTransform>();
    if (!rect) return false;
    Vector3 p = rect->position();
    out = Vector2(p.x, p.y);
    return true;
}

bool ObjectShown(const char* path) {
    Vector2 unused;
    return WidgetPoint(path, unused);
}

class Bot {
public:
    Bot(ScriptedInput* input, const AppOptions& options)
        : input_(input), options_(options), profile_(options.player, options.seed), weapons_(input, kFinger),
          panels_(options.shop) {
        if (!options.report.empty()) report_.open(options.report, std::ios::trunc);
    }

    // Decides this frame's input. Returns false when the run is over.
    bool Step() {
        ReleaseFinger();
        now_ += Time::unscaledDeltaTime();
        if (WatchAdvertisement()) return true;
        GameManager* gm = GameManager::instance.get();
        if (!gm) return true;
        if (game_.get() != gm) BeginGame(gm);
        if (now_ - gameStarted_ > kLevelTimeout) {
            std::fprintf(stderr, "autoplay: level %d is stuck (phase %d); giving up\n", gm->curLevel,
                         static_cast<int>(gm->gp));
            failed_ = true;
            return false;
        }
        WatchAttackers(gm);
        if (gm->gp != GamePhase::Play) weapons_.Lift();
        switch (gm->gp) {
            case GamePhase::Prepare: Prepare(); break;
            case GamePhase::Start: Search(gm); break;
            case GamePhase::Play: Shoot(gm); break;
            case GamePhase::Check: OpenHidingPlace(gm); break;
            case GamePhase::GameOver: Settle(gm); break;
            default: break;
        }
        return !finished_;
    }

    bool allWon() const { return !failed_ && lost_ == 0; }
    bool reportOpen() const { return options_.report.empty() || report_.is_open(); }
    bool reportWritten() const { return options_.report.empty() || report_.good(); }
    int gamesDone() const { return gamesDone_; }
    bool failed() const { return failed_; }

    // Coins arrive after the payout; the report line is written once the game is left.
    void FlushReport() {
        if (!pendingReport_) return;
        pendingReport_ = false;
        record_.coins = G::dc.GetMoney() - coinsBefore_;
        if (!report_) return;
        report_ << "{\"level\":" << record_.level << ",\"levelId\":" << record_.levelId << ",\"map\":" << record_.map
                << ",\"weapon\":\"" << record_.weapon << "\",\"reward\":" << (record_.reward ? "true" : "false")
                << ",\"result\":\"" << record_.result
                << "\",\"seconds\":" << Str(record_.seconds) << ",\"shots\":" << record_.shots
                << ",\"coins\":" << record_.coins;
        report_ << ",\"id\":" << record_.id << ",\"player\":\"" << BotProfile::Name(profile_.kind())
                << "\",\"gameSeconds\":" << Str(record_.gameSeconds) << ",\"leastAttackLeft\":"
                << (record_.leastAttackLeft ? Str(*record_.leastAttackLeft) : std::string("null")) << "}\n";
        report_.flush();
    }

private:
    void BeginGame(GameManager* gm) {
        FlushReport();
        game_ = gm;
        recorded_ = false;
        playStarted_ = -1;
        gameStarted_ = now_;
        triedAd_ = false;
        panels_.NewGame();
        record_ = LevelRecord{};
        record_.level = gm->curLevel;
        record_.levelId = gm->curLevelData.levelId;
        record_.map = gm->curLevelData.map;
        record_.id = gm->curLevelData.id;
        record_.reward = BotWeapons::RewardLevel();
        coinsBefore_ = G::dc.GetMoney();
        dragging_ = false;
        // The run ends once the asked-for levels are behind us (a reward level is one more game).
        if (options_.levelTo > 0 && PlayerPrefs::GetInt(G::LEVEL, 1) > options_.levelTo) finished_ = true;
        if (options_.count > 0 && gamesDone_ >= options_.count) finished_ = true;
    }

    // A full-screen advertisement: watch it to the end, then close it.
    bool WatchAdvertisement() {
        auto sim = DesktopServices::simulator();
        if (!sim || !sim->showing().active) return false;
        GameObject* button = GameObject::Find("AdCloseButton");
        auto* rect = button ? button->GetComponent<RectTransform>() : nullptr;
        if (sim->showing().secondsLeft <= 0 && rect && Ready()) {
            Vector3 p = rect->position();
            Tap(Vector2(p.x, p.y));
        }
        return true;
    }

    void Prepare() {
        Vector2 p;
        if (Ready()) {
            const char* panelTap = panels_.BeforeStart(settled_);
            if (panelTap) {
                if (*panelTap && WidgetPoint(panelTap, p)) Tap(p);
                return;
            }
        }
        if (Settled("RewardPanel/Panel") && WidgetPoint("RewardPanel/Panel/Box/AdButton", p) && Ready()) Tap(p);
        else if (Settled("StartButton") && WidgetPoint("StartButton", p) && Ready()) Tap(p);
    }

    // Turns the view towards the target with drags: a drag to the right turns the view left, a
    // drag downwards tilts it up.
    void Search(GameManager* gm) {
        MarkPlayStarted();
        Camera* cam = Camera::main();
        GameObject* target = Target(gm);
        if (!cam || !target) return;
        std::optional<Vector3> seen = Sight(cam, target, gm);
        if (!seen) return;
        Vector3 v = cam->WorldToViewportPoint(*seen);
        const float step = profile_.MaxDragStep(kMaxDragStep, Time::unscaledDeltaTime(), Screen::width());
        float dx, dy;
        if (v.z <= 0) {
            dx = -step;  // behind: keep turning one way
            dy = 0;
        } else {
            dx = Clamp(-(v.x - 0.5f) * 260.0f, step);
            dy = Clamp(-(v.y - 0.5f) * 420.0f, step);
        }
        if (std::fabs(dx) < 2 && std::fabs(dy) < 2) return;  // in view: let the search find it
        Vector2 centre(Screen::width() * 0.5f, Screen::height() * 0.5f);
        if (!dragging_ || Vector2::Distance(finger_, centre) > 250) {
            if (dragging_) input_->TouchEnd(kFinger, finger_);
            finger_ = centre;
            input_->TouchBegin(kFinger, finger_);
            dragging_ = true;
            return;
        }
        finger_ = finger_ + Vector2(dx, dy);
        input_->TouchMove(kFinger, finger_);
    }

    void Shoot(GameManager* gm) {
        EndDrag();
        MarkPlayStarted();
        Camera* cam = Camera::main();
        GameObject* target = Target(gm);
        if (!cam || !target) return;
        std::optional<Vector3> seen = Sight(cam, target, gm);
        // The perfect player aims ahead of a moving creature; the human aims where it saw it.
        lead_.See(target, Time::time(), target->transform()->position());
        if (seen && profile_.kind() == PlayerKind::Perfect) seen = lead_.Aim(game_ ? game_->player.get() : nullptr, *seen);
        Vector3 s = seen ? cam->WorldToScreenPoint(*seen + Vector3(0, 0.03f, 0)) : Vector3(0, 0, -1);
        if (s.z <= 0 || s.x < 0 || s.y < 0 || s.x > Screen::width() || s.y > Screen::height()) {
            weapons_.Lift();
            return;
        }
        // A creature behind a button of the interface: a tap there would press the button (the
        // settings panel would open over the rest of the game), so wait for it to move on.
        GameObject* ui = EventSystem::RaycastTop(Vector2(s.x, s.y));
        if (ui && ui->GetComponentInParent<Button>()) {
            weapons_.Lift();
            return;
        }
        BotShot shot = weapons_.Aim(game_ ? game_->player.get() : nullptr, Vector2(s.x, s.y));
        if (shot.pressed) ++record_.shots;
        if (!shot.tap || !Ready()) return;
        Tap(shot.point + profile_.AimOffset(static_cast<float>(Screen::width())));
        ++record_.shots;
    }

    void OpenHidingPlace(GameManager* gm) {
        EndDrag();
        Camera* cam = Camera::main();
        if (!cam || !gm->regionGameObject || !Ready()) return;
        // Each tap tries the next part of the hiding place: one part may be covered from this view.
        std::vector<Vector2> parts;
        GameObject* first = nullptr;  // the part the human profile watches before it reacts
        for (GameObject* g : GameObject::FindGameObjectsWithTag("conceal_place")) {
            if (!IsUnder(g, gm->regionGameObject.get())) continue;
            Vector3 s = cam->WorldToScreenPoint(g->transform()->position());
            if (s.z <= 0) continue;
            if (!first) first = g;
            parts.emplace_back(s.x, s.y);
        }
        if (first && Sight(cam, first, gm)) Tap(parts[concealTaps_++ % parts.size()]);
    }

    // After the end: the payout (tripled for an advertisement when one is offered), the panel
    // that follows it, or a retry.
    void Settle(GameManager* gm) {
        EndDrag();
        Vector2 p;
        if (ObjectShown("SettlementPanel/Victory") || ObjectShown(BotPanels::UNLOCK_PANEL)) {
            if (!recorded_) Record("won");
            if (!Ready()) return;
            if (ObjectShown(BotPanels::UNLOCK_PANEL)) {
                const char* w = panels_.OnUnlockPanel(settled_);
                if (w && WidgetPoint(w, p)) Tap(p);
            } else if (Settled("SettlementPanel/Victory")) {
                // The tripled payout first; the plain one when no advertisement came.
                if (!triedAd_ && WidgetPoint("SettlementPanel/Victory/AdButton", p)) {
                    triedAd_ = true;
                    Tap(p);
                } else if (WidgetPoint("SettlementPanel/Victory/CollectButton", p)) {
                    Tap(p);
                }
            }
        } else if (ObjectShown("SettlementPanel/Fail")) {
            if (!recorded_) Record("lost");
            if (Settled("SettlementPanel/Fail") && WidgetPoint("SettlementPanel/Fail/RetryButton", p) && Ready()) Tap(p);
        }
    }

    void Record(const char* result) {
        recorded_ = true;
        ++gamesDone_;
        record_.result = result;
        if (std::string(result) == "lost") ++lost_;
        record_.seconds = playStarted_ < 0 ? 0 : now_ - playStarted_;
        record_.gameSeconds = playStarted_ < 0 ? 0 : Time::time() - playStartedGame_;
        record_.coins = G::dc.GetMoney() - coinsBefore_;
        Player* player = game_ ? game_->player.get() : nullptr;
        record_.weapon = BotWeapons::RecordName(player);
        std::printf("level %d (Level_%d, room %d, %s): %s after %s s, %d shots\n", record_.level, record_.levelId,
                    record_.map, record_.weapon.c_str(), result, FormatOneDecimal(record_.seconds).c_str(),
                    record_.shots);
        std::fflush(stdout);
        pendingReport_ = true;
    }

    void MarkPlayStarted() {
        if (playStarted_ >= 0) return;
        playStarted_ = now_;
        playStartedGame_ = Time::time();
    }

    // What the player profile makes of the thing looked at: where it believes it is, or nothing
    // while it has not reacted yet.
    std::optional<Vector3> Sight(Camera* cam, GameObject* subject, GameManager* gm) {
        const Vector3 world = subject->transform()->position();
        const Vector3 s = cam->WorldToScreenPoint(world);
        profile_.See(now_, subject, static_cast<int>(gm->gp), world, Vector2(s.x, s.y),
                     static_cast<float>(Screen::width()));
        return profile_.Perceived();
    }

    // The least time any live attacker had left before its jump (0 once one jumped).
    void WatchAttackers(GameManager* gm) {
        if (recorded_) return;
        for (const auto& s : gm->spiders) {
            const Worm* worm = s ? s->GetComponentInChildren<Worm>(true) : nullptr;
            if (!worm || worm->wormState == WormState::Death) continue;
            const float left = worm->attactTime < 0 ? 0 : worm->endTime - worm->attactTime;
            if (!record_.leastAttackLeft || left < *record_.leastAttackLeft) record_.leastAttackLeft = left;
        }
    }

    // The creature to look for or shoot: the current target while it is one of the wave's live
    // creatures, else the first of them (a hidden creature's wave keeps a stand-in as target).
    static GameObject* Target(GameManager* gm) {
        GameObject* current = gm->spider.get();
        GameObject* first = nullptr;
        for (const auto& s : gm->spiders) {
            if (!s) continue;
            if (s.get() == current) return current;
            if (!first) first = s.get();
        }
        return first ? first : current;
    }

    static float Clamp(float v, float limit) { return v > limit ? limit : (v < -limit ? -limit : v); }

    static bool IsUnder(GameObject* g, GameObject* root) {
        for (Transform* t = g->transform(); t; t = t->parent())
            if (t->gameObject() == root) return true;
        return false;
    }

    bool Ready() const { return now_ - lastTap_ >= kTapInterval; }

    // Panels pop in: press their buttons once they have settled.
    bool Settled(const char* panel, float seconds = kPanelSettle) {
        if (!ObjectShown(panel)) return false;
        if (shownPanel_ != panel) {
            shownPanel_ = panel;
            shownSince_ = now_;
        }
        return now_ - shownSince_ >= seconds;
    }

    void Tap(Vector2 p) {
        input_->TouchBegin(kFinger, p);
        finger_ = p;
        tapping_ = true;
        lastTap_ = now_;
    }

    // A tap lifts its finger on the next frame.
    void ReleaseFinger() {
        if (!tapping_) return;
        input_->TouchEnd(kFinger, finger_);
        tapping_ = false;
    }

    void EndDrag() {
        if (!dragging_) return;
        input_->TouchEnd(kFinger, finger_);
        dragging_ = false;
    }

    ScriptedInput* input_;
    const AppOptions& options_;
    BotProfile profile_;
    BotLead lead_;
    BotWeapons weapons_;
    BotPanels panels_;
    // What the panel steps ask to know whether a panel has settled.
    const BotPanels::Settled settled_ = [this](const char* panel, float s) { return Settled(panel, s); };
    std::ofstream report_;
    Ref<GameManager> game_;  // empty once its scene is gone
    LevelRecord record_;
    bool recorded_ = false;
    bool pendingReport_ = false;
    bool triedAd_ = false;
    bool finished_ = false;
    bool failed_ = false;
    int lost_ = 0;
    int gamesDone_ = 0;
    size_t concealTaps_ = 0;
    int coinsBefore_ = 0;
    float now_ = 0;
    float gameStarted_ = 0;
    float playStarted_ = -1;
    float playStartedGame_ = 0;
    float lastTap_ = -1;
    bool tapping_ = false;
    bool dragging_ = false;
    Vector2 finger_;
    std::string shownPanel_;
    float shownSince_ = 0;
};

}  // namespace

struct AutoplayRun::Impl {
    AppOptions options;
    Runtime runtime;
    ScriptedInput* input = nullptr;
    std::unique_ptr<Bot> bot;
    // A run with an end of its own (a count or a level range) is bounded only by --frames and
    // the bot's per-level timeout; an open-ended one stops after an hour of frames.
    bool openEnded;
    long maxFrames;  // 0: no limit
    long frame = 0;
    bool stepping = true;
    explicit Impl(const AppOptions& o)
        : options(o),
          runtime(options),
          openEnded(o.count == 0 && o.levelTo == 0),
          maxFrames(o.frames > 0 ? o.frames : (openEnded ? 60L * 60 * 60 : 0)) {}
};

AutoplayRun::AutoplayRun(const AppOptions& options) : impl_(std::make_unique<Impl>(options)) {
    if (options.levelFrom > 0) Progress::JumpToLevel(options.levelFrom);
    impl_->input = dynamic_cast<ScriptedInput*>(Input::backend());
    if (!impl_->input) impl_->input = ScriptedInput::Install();
}

AutoplayRun::~AutoplayRun() = default;

bool AutoplayRun::Start() {
    if (!impl_->runtime.Start()) {
        std::fprintf(stderr, "autoplay: scene \"%s\" could not be loaded\n", impl_->options.scene.c_str());
        return false;
    }
    impl_->bot = std::make_unique<Bot>(impl_->input, impl_->options);
    if (!impl_->bot->reportOpen()) {
        std::fprintf(stderr, "autoplay: cannot write the report \"%s\"\n", impl_->options.report.c_str());
        impl_->bot.reset();
        return false;
    }
    return true;
}

bool AutoplayRun::Frame() {
    Impl& r = *impl_;
    if (!r.bot || (r.maxFrames > 0 && r.frame >= r.maxFrames) || Engine::quitRequested()) return false;
    if (!(r.stepping = r.bot->Step())) return false;
    r.runtime.Frame();
    ++r.frame;
    return true;
}

int AutoplayRun::Finish() {
    Impl& r = *impl_;
    if (!r.bot) return 1;
    r.bot->FlushReport();
    PlayerPrefs::SaveBeforeLeaving();
    if (PlayerPrefs::failedSaves() > 0 || PlayerPrefs::dirty()) {
        std::fprintf(stderr, "autoplay: progress could not be saved (%d failed saves%s)\n", PlayerPrefs::failedSaves(),
                     PlayerPrefs::dirty() ? ", the last changes are lost" : "");
        return 1;
    }
    if (std::string why = r.runtime.stopReason(); !why.empty()) {
        std::fprintf(stderr, "autoplay: stopped (%s) after %d games; progress saved\n", why.c_str(),
                     r.bot->gamesDone());
        return 1;
    }
    if (Engine::exitCode() != 0) {
        std::fprintf(stderr, "autoplay: the game stopped with exit code %d\n", Engine::exitCode());
        return Engine::exitCode();
    }
    if (!r.bot->reportWritten()) {
        std::fprintf(stderr, "autoplay: writing the report \"%s\" failed\n", r.options.report.c_str());
        return 1;
    }
    if (r.stepping && !r.openEnded) {
        std::fprintf(stderr, "autoplay: stopped at the frame limit after %d games\n", r.bot->gamesDone());
        return 1;
    }
    if (!r.options.screenshot.empty() && !r.runtime.SaveScreenshot(r.options.screenshot)) return 1;
    return r.bot->allWon() && !r.bot->failed() ? 0 : 1;
}

int RunAutoplay(const AppOptions& options) {
    AutoplayRun run(options);
    if (!run.Start()) return 1;
    while (run.Frame()) {
    }
    return run.Finish();
}

}  // namespace sk
