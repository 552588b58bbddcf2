// The autoplay bot: plays levels through the game's own input (scripted touches), the way a
// player would: drags to find the creature, taps to shoot it, taps the hiding place, takes the
// payout, watches the advertisement a panel offers.
#include "app/Autoplay.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/AppOptions.h"
#include "app/Runtime.h"
#include "data/G.h"
#include "data/GameData.h"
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
#include "platform/ui/RectTransform.h"
#include "player/Arms.h"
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
    std::string result;
    float seconds = 0;
    int shots = 0;
    int coins = 0;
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
    Bot(ScriptedInput* input, const AppOptions& options) : input_(input), options_(options) {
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
                << ",\"weapon\":\"" << record_.weapon << "\",\"result\":\"" << record_.result
                << "\",\"seconds\":" << Str(record_.seconds) << ",\"shots\":" << record_.shots
                << ",\"coins\":" << record_.coins << "}\n";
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
        record_ = LevelRecord{};
        record_.level = gm->curLevel;
        record_.levelId = gm->curLevelData.levelId;
        record_.map = gm->curLevelData.map;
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
        Vector3 v = cam->WorldToViewportPoint(target->transform()->position());
        float dx, dy;
        if (v.z <= 0) {
            dx = -kMaxDragStep;  // behind: keep turning one way
            dy = 0;
        } else {
            dx = Clamp(-(v.x - 0.5f) * 260.0f);
            dy = Clamp(-(v.y - 0.5f) * 420.0f);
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
        if (!cam || !target || !Ready()) return;
        Vector3 s = cam->WorldToScreenPoint(target->transform()->position() + Vector3(0, 0.03f, 0));
        if (s.z <= 0 || s.x < 0 || s.y < 0 || s.x > Screen::width() || s.y > Screen::height()) return;
        Tap(Vector2(s.x, s.y));
        ++record_.shots;
    }

    void OpenHidingPlace(GameManager* gm) {
        EndDrag();
        Camera* cam = Camera::main();
        if (!cam || !gm->regionGameObject || !Ready()) return;
        for (GameObject* g : GameObject::FindGameObjectsWithTag("conceal_place")) {
            if (!IsUnder(g, gm->regionGameObject.get())) continue;
            Vector3 s = cam->WorldToScreenPoint(g->transform()->position());
            if (s.z <= 0) continue;
            Tap(Vector2(s.x, s.y));
            return;
        }
    }

    // After the end: the payout (tripled for an advertisement when one is offered), the panel
    // that follows it, or a retry.
    void Settle(GameManager* gm) {
        EndDrag();
        Vector2 p;
        if (ObjectShown("SettlementPanel/Victory") || ObjectShown("UnlockPanel")) {
            if (!recorded_) Record("won");
            if (!Ready()) return;
            if (Settled("UnlockPanel")) {
                if (WidgetPoint("UnlockPanel/Box/ContinueButton", p)) Tap(p);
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
        record_.coins = G::dc.GetMoney() - coinsBefore_;
        Player* player = game_ ? game_->player.get() : nullptr;
        record_.weapon = player && player->arms() ? player->arms()->gameObject()->name() : "";
        std::printf("level %d (Level_%d, room %d, %s): %s after %s s, %d shots\n", record_.level, record_.levelId,
                    record_.map, record_.weapon.c_str(), result, FormatOneDecimal(record_.seconds).c_str(),
                    record_.shots);
        std::fflush(stdout);
        pendingReport_ = true;
    }

    void MarkPlayStarted() {
        if (playStarted_ < 0) playStarted_ = now_;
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

    static float Clamp(float v) { return v > kMaxDragStep ? kMaxDragStep : (v < -kMaxDragStep ? -kMaxDragStep : v); }

    static bool IsUnder(GameObject* g, GameObject* root) {
        for (Transform* t = g->transform(); t; t = t->parent())
            if (t->gameObject() == root) return true;
        return false;
    }

    bool Ready() const { return now_ - lastTap_ >= kTapInterval; }

    // Panels pop in: press their buttons once they have settled.
    bool Settled(const char* panel) {
        if (!ObjectShown(panel)) return false;
        if (shownPanel_ != panel) {
            shownPanel_ = panel;
            shownSince_ = now_;
        }
        return now_ - shownSince_ >= kPanelSettle;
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
    int coinsBefore_ = 0;
    float now_ = 0;
    float gameStarted_ = 0;
    float playStarted_ = -1;
    float lastTap_ = -1;
    bool tapping_ = false;
    bool dragging_ = false;
    Vector2 finger_;
    std::string shownPanel_;
    float shownSince_ = 0;
};

}  // namespace

int RunAutoplay(const AppOptions& options) {
    Runtime runtime(options);
    if (options.levelFrom > 0) PlayerPrefs::SetInt(G::LEVEL, options.levelFrom);
    auto* input = dynamic_cast<ScriptedInput*>(Input::backend());
    if (!input) input = ScriptedInput::Install();
    if (!runtime.Start()) {
        std::fprintf(stderr, "autoplay: scene \"%s\" could not be loaded\n", options.scene.c_str());
        return 1;
    }
    Bot bot(input, options);
    if (!bot.reportOpen()) {
        std::fprintf(stderr, "autoplay: cannot write the report \"%s\"\n", options.report.c_str());
        return 1;
    }
    // A run with an end of its own (a count or a level range) is bounded only by --frames and
    // the bot's per-level timeout; an open-ended one stops after an hour of frames.
    const bool openEnded = options.count == 0 && options.levelTo == 0;
    const long maxFrames = options.frames > 0 ? options.frames : (openEnded ? 60L * 60 * 60 : 0);
    bool stepping = true;
    for (long frame = 0; (maxFrames == 0 || frame < maxFrames) && !Engine::quitRequested(); ++frame) {
        if (!(stepping = bot.Step())) break;
        runtime.Frame();
    }
    bot.FlushReport();
    PlayerPrefs::Save();
    if (Engine::exitCode() != 0) {
        std::fprintf(stderr, "autoplay: the game stopped with exit code %d\n", Engine::exitCode());
        return Engine::exitCode();
    }
    if (!bot.reportWritten()) {
        std::fprintf(stderr, "autoplay: writing the report \"%s\" failed\n", options.report.c_str());
        return 1;
    }
    if (stepping && !openEnded) {
        std::fprintf(stderr, "autoplay: stopped at the frame limit after %d games\n", bot.gamesDone());
        return 1;
    }
    return bot.allWon() && !bot.failed() ? 0 : 1;
}

}  // namespace sk
