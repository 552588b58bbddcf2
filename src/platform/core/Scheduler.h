#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Coroutine.h"
#include "platform/core/Ref.h"

namespace sk {

class Behaviour;

// Runs timed routines and delayed calls (named or typed) at their places in the frame.
class Scheduler {
public:
    // Runs the routine up to its first suspension before returning, so the result may already be
    // done; null when the coroutine is empty.
    static std::shared_ptr<RoutineState> Start(Behaviour* host, Coroutine routine, std::string name);
    static void Stop(const std::shared_ptr<RoutineState>& state);
    static void StopByName(Behaviour* host, std::string_view name);
    static void StopHost(Behaviour* host);

    static void AddInvoke(Behaviour* host, std::string_view name, float delay, float repeatRate);
    // A typed call has no name; key tells its method (empty for a plain call).
    static void AddInvoke(Behaviour* host, std::function<void()> call, std::string key, float delay);
    static bool IsInvokingTyped(const Behaviour* host, const std::string& key);
    static void CancelInvoke(Behaviour* host, std::string_view name);  // empty name: all
    static bool IsInvoking(const Behaviour* host, std::string_view name);  // empty name: any

    // Frame phases.
    static void RunFixedStep();
    static void RunInvokes();
    static void RunFrame();
    static void RunEndOfFrame();

    static void Clear();
    static size_t routineCount();

private:
    static void Resume(const std::shared_ptr<RoutineState>& state);
    static void Finish(const std::shared_ptr<RoutineState>& state);
    static void Remove(const RoutineState* state);
    template <class Pred>
    static void ResumeWhere(Pred pred);
};

}  // namespace sk
