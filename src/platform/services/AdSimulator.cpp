/*
 * Simulates an ad network against a clock that moves only in Tick. Initialize, Load and Show can
 * put timed entries in one queue; Tick advances the clock and the full-screen ad, and entries that
 * have come due then go to their handlers, through the callback thread or, without one, inside
 * Tick. mutex_ guards the queue, the clock and the showing state, and is released around each
 * handler so that handlers can call back in. Helpers ending in Locked, and also Post, PostCall and
 * RunningTime, expect the caller to hold it.
 */
#include "platform/services/AdSimulator.h"

#include <algorithm>

namespace sk {
namespace {

constexpr const char* kRewardType = "coins";
constexpr double kRewardAmount = 10;

}  // namespace

AdSimulator::AdSimulator(AdSimulatorSettings settings) : settings_(settings), fillRandom_(settings.seed) {
    // Set before the thread starts, because Run reads it. When Tick waits for callbacks the gate
    // starts closed, and Tick opens it.
    released_ = !settings_.waitForCallbacks;
    if (settings_.callbackThread) thread_ = std::thread([this] { Run(); });
}

// The join waits for a handler that is already running. Entries still queued are dropped, since
// Run returns on stop_ before it takes the next one.
AdSimulator::~AdSimulator() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void AdSimulator::SetSettings(const AdSimulatorSettings& settings) {
    std::lock_guard<std::mutex> lock(mutex_);
    settings_ = settings;
    fillRandom_.seed(settings.seed);
    released_ = !settings_.waitForCallbacks;
}

void AdSimulator::Initialize(std::function<void()> onComplete) {
    std::lock_guard<std::mutex> lock(mutex_);
    PostCall(clock_ + settings_.initLatency, std::move(onComplete));
}

void AdSimulator::SetRequestConfiguration(const RequestConfiguration& configuration) {
    std::lock_guard<std::mutex> lock(mutex_);
    configuration_ = configuration;
}

RequestConfiguration AdSimulator::requestConfiguration() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return configuration_;
}

void AdSimulator::Load(const std::shared_ptr<Advertisement>& ad, const AdRequest&) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (ad->kind() == AdKind::Banner) bannerRequested_ = true;
    double due = clock_ + settings_.loadLatency;
    // A forced failure returns before the draw, so it uses up no random number and leaves the fill
    // sequence as it was.
    if (settings_.failNextLoads > 0) {
        --settings_.failNextLoads;
        Post(due, ad, AdEvent::FailedToLoad, "Network error");
        return;
    }
    // Draws start at 0, so a fill of 0 fills nothing. With a fill of 0.25, a draw of 0.1 loads and
    // one of 0.25 fails.
    float draw = std::uniform_real_distribution<float>(0.0f, 1.0f)(fillRandom_);
    if (draw < settings_.fill)
        Post(due, ad, AdEvent::Loaded);
    else
        Post(due, ad, AdEvent::FailedToLoad, "No fill");
}

void AdSimulator::Show(const std::shared_ptr<Advertisement>& ad) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (ad->kind() == AdKind::Banner) {
        if (!ad->IsLoaded()) return;
        banner_ = std::static_pointer_cast<BannerView>(ad);
        bannerVisible_ = true;
        return;
    }
    if (!ad->IsLoaded() || showingAd_) {
        // Only rewarded ads have a failed-to-show handler; for an interstitial the call ends
        // without an event.
        if (ad->kind() == AdKind::Rewarded)
            Post(clock_, ad, AdEvent::FailedToShow, showingAd_ ? "Another ad is showing" : "Ad is not ready");
        return;
    }
    ad->SetLoaded(false);  // one object serves one showing
    showingAd_ = ad;
    showStarted_ = clock_;
    showingRewarded_ = false;
    Post(clock_, ad, AdEvent::Opening);
}

void AdSimulator::CloseShowing() {
    std::lock_guard<std::mutex> lock(mutex_);
    CloseShowingLocked();
}

// Posts Closed while showingAd_ still names the ad, then frees the slot for the next Show. With no
// ad on show it does nothing, so closing twice posts one event.
void AdSimulator::CloseShowingLocked() {
    if (!showingAd_) return;
    Post(clock_, showingAd_, AdEvent::Closed);
    showingAd_.reset();
}

void AdSimulator::ClickBanner() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!bannerVisible_ || !banner_) return;
    Post(clock_, banner_, AdEvent::Opening);
    Post(clock_, banner_, AdEvent::LeavingApplication);
    Post(clock_, banner_, AdEvent::Closed);
}

AdShowing AdSimulator::showing() const {
    std::lock_guard<std::mutex> lock(mutex_);
    AdShowing s;
    if (!showingAd_) return s;
    s.active = true;
    s.kind = showingAd_->kind();
    s.adUnitId = showingAd_->adUnitId();
    s.secondsLeft = std::max(0.0f, RunningTime(s.kind) - static_cast<float>(clock_ - showStarted_));
    s.rewarded = showingRewarded_;
    return s;
}

bool AdSimulator::bannerVisible() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return bannerVisible_;
}

bool AdSimulator::bannerRequested() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return bannerRequested_;
}

std::shared_ptr<BannerView> AdSimulator::banner() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return banner_;
}

double AdSimulator::clock() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return clock_;
}

float AdSimulator::RunningTime(AdKind kind) const {
    return kind == AdKind::Rewarded ? settings_.rewardedSeconds : settings_.interstitialSeconds;
}

void AdSimulator::Tick(float unscaledDeltaTime) {
    std::unique_lock<std::mutex> lock(mutex_);
    // A negative frame time counts as 0, so what is due stays due.
    clock_ += std::max(0.0f, unscaledDeltaTime);
    AdvanceShowingLocked();
    if (!thread_.joinable()) {
        DeliverDueInline(lock);
        return;
    }
    // Most frames nothing is due: the callback thread sleeps on, and there is nothing to wait for.
    if (!HasDueLocked()) return;
    wake_.notify_all();
    if (!settings_.waitForCallbacks) return;
    // Opens the gate until nothing is due. Entries that handlers post for the current time, such
    // as Opening after a Show, are delivered within this same wait.
    released_ = true;
    wake_.notify_all();
    idle_.wait(lock, [this] { return stop_ || (!delivering_ && !HasDueLocked()); });
    released_ = false;
}

// The viewer and the countdown of the full-screen advertisement on show.
void AdSimulator::AdvanceShowingLocked() {
    if (!showingAd_) return;
    float elapsed = static_cast<float>(clock_ - showStarted_);
    float length = RunningTime(showingAd_->kind());
    // The reward is queued ahead of the close below. If one Tick of 6 seconds passes the end of a
    // 5 second ad under WatchToEnd, both get the same due time and the lower order number puts the
    // reward first.
    if (showingAd_->kind() == AdKind::Rewarded && !showingRewarded_ && elapsed >= length) {
        showingRewarded_ = true;
        Pending p{clock_, nextOrder_++, showingAd_, AdEvent::UserEarnedReward, {}, nullptr};
        queue_.push_back(std::move(p));
    }
    bool close = (settings_.viewer == AdViewer::WatchToEnd && elapsed >= length) ||
                 (settings_.viewer == AdViewer::CloseEarly && elapsed >= settings_.closeEarlyAfter);
    if (close) CloseShowingLocked();
}

void AdSimulator::Post(double due, const std::shared_ptr<Advertisement>& ad, AdEvent event, std::string message) {
    queue_.push_back(Pending{due, nextOrder_++, ad, event, std::move(message), nullptr});
    if (due <= clock_) wake_.notify_all();  // a later one is woken for by the Tick that makes it due
}

void AdSimulator::PostCall(double due, std::function<void()> call) {
    // The event is a filler, as Deliver looks at call first. An empty call falls through to the
    // empty ad pointer and nothing runs.
    queue_.push_back(Pending{due, nextOrder_++, {}, AdEvent::Loaded, {}, std::move(call)});
    if (due <= clock_) wake_.notify_all();
}

bool AdSimulator::HasDueLocked() const {
    for (const auto& p : queue_)
        if (p.due <= clock_) return true;
    return false;
}

// The callback thread: delivers due events in time order, one at a time, outside the lock.
void AdSimulator::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || (released_ && HasDueLocked()); });
        if (stop_) return;
        auto next = NextDueLocked();
        Pending p = std::move(*next);
        queue_.erase(next);
        // The entry has left the queue but its handler has not finished; this flag keeps Tick
        // waiting in between.
        delivering_ = true;
        lock.unlock();
        Deliver(p);
        lock.lock();
        delivering_ = false;
        idle_.notify_all();
    }
}

// Threadless: everything due by now, in time order, outside the lock (a callback may load or show).
void AdSimulator::DeliverDueInline(std::unique_lock<std::mutex>& lock) {
    while (HasDueLocked()) {
        auto next = NextDueLocked();
        Pending p = std::move(*next);
        queue_.erase(next);
        lock.unlock();
        Deliver(p);
        lock.lock();
    }
}

// The earliest due time wins and ties go by posting order: at clock 2, entries due at 2 (order 5),
// 1.5 (order 9) and 2 (order 7) come out as 9, 5, 7. Returns end() when nothing is due, so callers
// check HasDueLocked first.
std::vector<AdSimulator::Pending>::iterator AdSimulator::NextDueLocked() {
    auto next = queue_.end();
    for (auto it = queue_.begin(); it != queue_.end(); ++it) {
        if (it->due > clock_) continue;
        if (next == queue_.end() || it->due < next->due || (it->due == next->due && it->order < next->order))
            next = it;
    }
    return next;
}

// The queue holds ads weakly, so an entry whose ad no longer has an owner is skipped.
void AdSimulator::Deliver(Pending& p) {
    if (p.call) {
        p.call();
    } else if (auto ad = p.ad.lock()) {
        // Marked before the handler runs, so a handler that calls Show at once finds the ad ready.
        if (p.event == AdEvent::Loaded) ad->SetLoaded(true);
        if (p.event == AdEvent::UserEarnedReward)
            ad->Deliver(p.event, {}, kRewardType, kRewardAmount);
        else
            ad->Deliver(p.event, p.message);
    }
}

}  // namespace sk
