#pragma once
#include "platform/core/CoroutineSupport.h"
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sk {

class Behaviour;
struct RoutineState;

// A timed routine: a member function returning Coroutine, written step after step with co_await.
class Coroutine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Coroutine get_return_object() {
            return Coroutine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = coro::coroutine_handle<promise_type>;

    explicit Coroutine(Handle h) : handle_(h) {}
    Coroutine(Coroutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    ~Coroutine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() { return std::exchange(handle_, {}); }

    // `co_await Other();` runs Other as a routine of the same host and waits for its end.
    struct NestedAwaiter;
    NestedAwaiter operator co_await() &&;

private:
    Handle handle_;
};

enum class WaitKind { None, NextFrame, Seconds, EndOfFrame, FixedUpdate, Routine };

struct RoutineState {
    Coroutine::Handle handle;
    Behaviour* host = nullptr;  // routines die with their host, so a plain pointer is safe
    std::string name;
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;
    int frameSet = 0;
    int fixedSet = 0;
    std::shared_ptr<RoutineState> waitingOn;
    std::vector<std::weak_ptr<RoutineState>> waiters;
    bool running = false;
    bool done = false;
    bool stopped = false;
    ~RoutineState() {
        if (handle) handle.destroy();
    }
};

// What StartCoroutine returns: can be awaited, stopped, or asked whether it ended.
class CoroutineHandle {
public:
    CoroutineHandle() = default;
    explicit CoroutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool done() const {
        auto s = state_.lock();
        return !s || s->done || s->stopped;
    }
    std::shared_ptr<RoutineState> state() const { return state_.lock(); }

    bool await_ready() const { return done(); }
    void await_suspend(Coroutine::Handle outer);
    void await_resume() const {}

private:
    std::weak_ptr<RoutineState> state_;
};

struct Coroutine::NestedAwaiter {
    Coroutine inner;
    bool await_ready() const { return false; }
    bool await_suspend(Coroutine::Handle outer);
    void await_resume() const {}
};

inline Coroutine::NestedAwaiter Coroutine::operator co_await() && { return NestedAwaiter{std::move(*this)}; }

// The waits below always suspend and hand nothing back; each says when it resumes.
struct WaitBase {
    bool await_ready() const { return false; }
    void await_resume() const {}
};

// Resumes in the first frame whose game time is at least `seconds` later.
struct WaitForSeconds : WaitBase {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    void await_suspend(Coroutine::Handle h) const;
};

// Resumes in the next frame.
struct NextFrame : WaitBase {
    void await_suspend(Coroutine::Handle h) const;
};

// Resumes at the end of this frame, after rendering.
struct WaitForEndOfFrame : WaitBase {
    void await_suspend(Coroutine::Handle h) const;
};

// Resumes after the next physics step.
struct WaitForFixedUpdate : WaitBase {
    void await_suspend(Coroutine::Handle h) const;
};

}  // namespace sk
