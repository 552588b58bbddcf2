/*
 * Keeps two lists, suspended routines and delayed calls, and runs what is due when the frame loop
 * calls each phase. A routine runs at once up to its first wait; the wait stamps its kind and the
 * current frame and step on the routine's state, and a later phase compares those stamps to decide
 * whether to resume it. A routine that ends wakes those awaiting it directly. The list owns the
 * routine states, so passes walk a copy of it, which keeps states alive while routines start, stop
 * or finish others.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>
#include <exception>

#include "platform/core/Behaviour.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"

namespace sk {
namespace {

struct InvokeEntry {
    Ref<Behaviour> host;
    // Both name the host: the Ref tells whether it still exists, while hostKey is only compared,
    // never followed. A new object at a dead host's address would match hostKey alone, so the
    // queries test both.
    const Behaviour* hostKey;
    std::string name;     // empty for a typed call
    double at;
    // The frame of the request or of the last repeat; the call falls due only in a later frame.
    int frameSet;
    float repeatRate;
    std::function<void()> call;  // a typed call; a named one goes through the method table
    std::string key;             // a typed call's method
};

struct SchedulerState {
    std::vector<std::shared_ptr<RoutineState>> routines;
    std::vector<InvokeEntry> invokes;
    std::vector<InvokeEntry> due;  // RunInvokes' list, kept for its capacity
    int fixedSteps = 0;
};

SchedulerState& S() {
    static SchedulerState s;
    return s;
}

// Null until Start links the promise to its state.
RoutineState* StateOf(Coroutine::Handle h) { return h.promise().state; }

// Stamps both counters whatever the kind. A NextFrame wait set in frame 10 carries frameSet 10, so
// RunFrame passes it over until frame 11.
void SetWait(Coroutine::Handle h, WaitKind kind) {
    RoutineState* s = StateOf(h);
    s->wait = kind;
    s->frameSet = Time::frameCount();
    s->fixedSet = S().fixedSteps;
}

}  // namespace

void Coroutine::promise_type::unhandled_exception() {
    // Rethrown only to learn its type. Returning normally takes the routine to its final suspend,
    // so Resume sees it as done and its waiters go on as after a normal end.
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(Concat("routine ", state ? state->name : std::string(), " failed: ", e.what()));
    } catch (...) {
        Debug::LogError("routine failed with an unknown exception");
    }
}

void WaitForSeconds::await_suspend(Coroutine::Handle h) const {
    SetWait(h, WaitKind::Seconds);
    StateOf(h)->resumeAt = static_cast<double>(Time::time()) + seconds;
}

void NextFrame::await_suspend(Coroutine::Handle h) const { SetWait(h, WaitKind::NextFrame); }
void WaitForEndOfFrame::await_suspend(Coroutine::Handle h) const { SetWait(h, WaitKind::EndOfFrame); }
void WaitForFixedUpdate::await_suspend(Coroutine::Handle h) const { SetWait(h, WaitKind::FixedUpdate); }

void CoroutineHandle::await_suspend(Coroutine::Handle outer) {
    RoutineState* o = StateOf(outer);
    auto inner = state_.lock();
    SetWait(outer, WaitKind::Routine);
    // The outer routine owns the inner one while it waits; the inner one holds only a weak pointer
    // back, so the two never keep each other alive.
    o->waitingOn = inner;
    // The outer state is owned by the scheduler's list; find its shared owner.
    for (auto& r : S().routines)
        if (r.get() == o) inner->waiters.push_back(r);
}

bool Coroutine::NestedAwaiter::await_suspend(Coroutine::Handle outer) {
    RoutineState* o = StateOf(outer);
    // Runs the inner routine up to its first wait before the outer one is parked. It is started
    // without a name, so StopByName with the outer's name does not reach it, but StopHost does.
    auto started = Scheduler::Start(o->host, std::move(inner), {});
    if (!started || started->done || started->stopped) return false;  // finished at once: go on
    CoroutineHandle(started).await_suspend(outer);
    return true;
}

std::shared_ptr<RoutineState> Scheduler::Start(Behaviour* host, Coroutine routine, std::string name) {
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.Release();
    if (!state->handle) return nullptr;
    // The link and the list entry must both exist before Resume: the first co_await reads the
    // state through the promise, and awaiting another routine looks up the shared owner in the
    // list.
    state->handle.promise().state = state.get();
    state->host = host;
    state->name = std::move(name);
    S().routines.push_back(state);
    Resume(state);
    return state;
}

void Scheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    // Cleared before the body runs, because the body sets its next wait on the way to suspending.
    state->wait = WaitKind::None;
    state->waitingOn.reset();
    state->running = true;
    state->handle.resume();
    state->running = false;
    if (state->handle.done()) Finish(state);
    else if (state->stopped) Remove(state.get());
}

void Scheduler::Finish(const std::shared_ptr<RoutineState>& state) {
    state->done = true;
    // Taken out first, since resuming a waiter runs arbitrary code. Each waiter is checked again
    // below, as it may have been stopped or have moved on to another wait; those still waiting
    // resume here, within the same pass.
    auto waiters = std::move(state->waiters);
    Remove(state.get());
    for (auto& w : waiters) {
        auto outer = w.lock();
        if (outer && !outer->stopped && outer->wait == WaitKind::Routine && outer->waitingOn == state) Resume(outer);
    }
}

// Drops the list's ownership; the coroutine frame is destroyed once the last owner lets go. A
// state no longer listed is ignored.
void Scheduler::Remove(const RoutineState* state) {
    auto& list = S().routines;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& r) { return r.get() == state; });
    if (it != list.end()) list.erase(it);
}

void Scheduler::Stop(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->done || state->stopped) return;
    // Set before removal so that a pass walking its own copy of the list skips this routine.
    state->stopped = true;
    if (!state->running) Remove(state.get());  // a running routine is removed when it suspends
}

void Scheduler::StopByName(Behaviour* host, std::string_view name) {
    // Stop erases from the live list, so the walk needs a copy.
    auto copy = S().routines;
    for (auto& r : copy)
        if (r->host == host && r->name == name) Stop(r);
}

void Scheduler::StopHost(Behaviour* host) {
    auto copy = S().routines;
    for (auto& r : copy)
        if (r->host == host) Stop(r);
}

template <class Pred>
void Scheduler::ResumeWhere(Pred pred) {
    // Routines started during the pass are not in the copy and wait for a later one. The flags are
    // read anew for each routine, because an earlier one may have stopped or finished it.
    auto copy = S().routines;
    bool paused = Time::paused();
    for (auto& r : copy)
        if (!r->stopped && !r->done && !r->running && (!paused || (r->host && r->host->runsWhilePaused())) && pred(*r)) Resume(r);
}

void Scheduler::RunFixedStep() {
    // Counted up before the pass: a wait set in FixedUpdate with the count at 4 resumes now at 5,
    // while one set by a routine resumed here carries 5 and waits for 6.
    ++S().fixedSteps;
    int step = S().fixedSteps;
    ResumeWhere([step](const RoutineState& r) { return r.wait == WaitKind::FixedUpdate && r.fixedSet < step; });
}

void Scheduler::RunFrame() {
    int frame = Time::frameCount();
    double now = Time::time();
    ResumeWhere([frame, now](const RoutineState& r) {
        if (r.frameSet >= frame) return false;
        if (r.wait == WaitKind::NextFrame) return true;
        // The margin absorbs rounding: with resumeAt 2.5, a clock reading 2.4999995 is enough.
        return r.wait == WaitKind::Seconds && now >= r.resumeAt - 1e-6;
    });
}

void Scheduler::RunEndOfFrame() {
    int frame = Time::frameCount();
    // Unlike RunFrame, this accepts the current frame, so a wait set during Update ends in the
    // same frame.
    ResumeWhere([frame](const RoutineState& r) { return r.wait == WaitKind::EndOfFrame && r.frameSet <= frame; });
}

void Scheduler::AddInvoke(Behaviour* host, std::string_view name, float delay, float repeatRate) {
    // A negative delay counts as zero, and even zero waits for a later frame because of frameSet.
    S().invokes.push_back({host, host, std::string(name), static_cast<double>(Time::time()) + std::max(delay, 0.0f),
                           Time::frameCount(), repeatRate, {}, {}});
}

void Scheduler::AddInvoke(Behaviour* host, std::function<void()> call, std::string key, float delay) {
    S().invokes.push_back({host, host, {}, static_cast<double>(Time::time()) + std::max(delay, 0.0f),
                           Time::frameCount(), -1.0f, std::move(call), std::move(key)});
}

// An empty key never matches, so plain calls are not reported.
bool Scheduler::IsInvokingTyped(const Behaviour* host, const std::string& key) {
    for (auto& e : S().invokes)
        if (e.hostKey == host && e.host && e.call && !key.empty() && e.key == key) return true;
    return false;
}

void Scheduler::CancelInvoke(Behaviour* host, std::string_view name) {
    auto& list = S().invokes;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const InvokeEntry& e) { return e.hostKey == host && (name.empty() || e.name == name); }),
               list.end());
}

bool Scheduler::IsInvoking(const Behaviour* host, std::string_view name) {
    // Entries of dead hosts stay listed until RunInvokes drops them, hence the test of e.host.
    for (auto& e : S().invokes)
        if (e.hostKey == host && e.host && (name.empty() || e.name == name)) return true;
    return false;
}

void Scheduler::RunInvokes() {
    if (Time::timeScale() <= 0.0f || Time::paused()) return;
    int frame = Time::frameCount();
    double now = Time::time();
    auto& list = S().invokes;
    // Due calls in the order they were asked for; calls they add wait for the next pass. One
    // pass keeps the others in order (erasing each one as it fell due cost a crowd's square).
    std::vector<InvokeEntry> due;
    due.swap(S().due);
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        InvokeEntry& e = list[i];
        bool stays = static_cast<bool>(e.host);
        if (stays && e.frameSet < frame && now >= e.at - 1e-6) {
            if (e.repeatRate > 0) {
                due.push_back(e);
                // Counted from the planned time, not from now, so late frames add no drift: due at
                // 2.0 with a rate of 0.5 and run at 2.1, it is next due at 2.5. It runs at most
                // once a frame, however far behind it is.
                e.at += e.repeatRate;
                e.frameSet = frame;
            } else {
                due.push_back(std::move(e));
                stays = false;
            }
        }
        if (!stays) continue;
        if (kept != i) list[kept] = std::move(e);
        ++kept;
    }
    list.erase(list.begin() + static_cast<long>(kept), list.end());
    // Calls start only once the list is compacted, because a call may add or cancel entries and so
    // move the storage that the loop above refers to.
    for (auto& e : due) {
        // Looked up again, as an earlier call in this pass may have ended the host.
        Behaviour* b = e.host.get();
        if (!b) continue;
        if (e.call) e.call();
        else if (!b->CallMethod(e.name))
            Debug::LogError(Concat("Invoke: no method named ", e.name, " on ", b->gameObject()->name()));
    }
    due.clear();
    S().due.swap(due);
}

void Scheduler::Clear() {
    auto& s = S();
    // Marked first, so that handles held elsewhere report done and a pass in progress skips them.
    for (auto& r : s.routines) r->stopped = true;
    s.routines.clear();
    s.invokes.clear();
    s.fixedSteps = 0;
}

size_t Scheduler::routineCount() { return S().routines.size(); }

}  // namespace sk
