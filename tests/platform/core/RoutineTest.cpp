/*
 * Drives coroutines and delayed calls frame by frame and checks when they run, when they hold and
 * when they end. The tests put a Host on a new object, start work on it, advance the engine
 * fixture by frames or seconds, then read the host's log and call counter. The log shows how far a
 * routine has got, the counter which delayed calls have come. Work started by a string is found
 * through the names registered for Host; Steps has no such name, so its Coroutine is passed
 * directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Reflect.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace sk {
namespace {

class Host : public Behaviour {
public:
    std::vector<std::string> log;
    int calls = 0;

    // One run takes 0.75 s of game time: 0.5 up to "half", then 0.25 inside Inner. Awaiting Inner
    // holds this routine until Inner ends, so "inner" is logged before "after inner".
    Coroutine Steps() {
        log.push_back("begin");
        co_await WaitForSeconds(0.5f);
        log.push_back("half");
        co_await Inner();
        log.push_back("after inner");
    }
    Coroutine Inner() {
        co_await WaitForSeconds(0.25f);
        log.push_back("inner");
    }
    // The await comes before the push, so starting the routine logs nothing and the log grows by
    // one for each frame it runs. The loop has no exit: it ends by being stopped or with its host.
    Coroutine Forever() {
        for (;;) {
            co_await NextFrame();
            log.push_back("tick");
        }
    }
    void Ping() { ++calls; }
    // Adds 10 where Ping adds 1, so the total tells which of them ran: 11 would be one of each.
    void Pong() { calls += 10; }
};

SK_COMPONENT(Host, Behaviour) {
    r.Method("Ping", &Host::Ping);
    r.Routine("Forever", &Host::Forever);
}

class RoutineTest : public test::EngineFixture {
protected:
    Host* MakeHost() { return GameObject::Create("host")->AddComponent<Host>(); }
};

TEST_F(RoutineTest, WaitsInGameTimeAndAwaitsNestedRoutines) {
    Host* h = MakeHost();
    h->StartCoroutine(h->Steps());
    EXPECT_EQ(h->log, (std::vector<std::string>{"begin"})) << "runs at once up to its first await";
    // Stops at 0.45 s, one frame short of the wait's end, so an early wake would show in the log.
    StepSeconds(0.45f, 0.05f);
    EXPECT_EQ(h->log.size(), 1u);
    Step(1, 0.05f);  // game time reaches 0.5
    EXPECT_EQ(h->log.back(), "half");
    StepSeconds(0.2f, 0.05f);
    EXPECT_EQ(h->log.back(), "half");
    // The inner wait began at 0.5 and ends at 0.75. Both remaining lines appear after this one
    // step, so Steps goes on in the frame in which Inner ends.
    Step(1, 0.05f);
    EXPECT_EQ(h->log, (std::vector<std::string>{"begin", "half", "inner", "after inner"}));
}

TEST_F(RoutineTest, TimeScaleStretchesWaitsAndZeroHoldsDelayedCalls) {
    Host* h = MakeHost();
    Time::SetTimeScale(0.5f);
    h->StartCoroutine(h->Steps());
    StepSeconds(0.9f, 0.05f);
    EXPECT_EQ(h->log.size(), 1u) << "0.9 s of real time is 0.45 s of game time";
    // 0.15 s at half speed adds 0.075, which brings game time to 0.525: past the first wait, well
    // short of the inner one's end.
    StepSeconds(0.15f, 0.05f);
    EXPECT_EQ(h->log.back(), "half");

    Time::SetTimeScale(0.0f);
    // A delay of zero still does not call inside Invoke; the call needs a frame in which game time
    // runs.
    h->Invoke("Ping", 0.0f);
    Step(5);
    EXPECT_EQ(h->calls, 0);
    Time::SetTimeScale(1.0f);
    Step(1);
    EXPECT_EQ(h->calls, 1);
}

// The pause stands apart from the time scale: setting the scale back to 1 does not end it. Game
// time, delayed calls and per-frame routines hold, except those of hosts that run while paused.
TEST_F(RoutineTest, PauseHoldsTimeAndRoutinesButNotTheInterfaces) {
    Host* game = MakeHost();
    Host* panel = MakeHost();
    panel->SetRunsWhilePaused(true);
    game->StartCoroutine("Forever");
    panel->StartCoroutine("Forever");
    Step(2);
    Time::SetPaused(true);
    Time::SetTimeScale(1.0f);
    game->Invoke("Ping", 0.0f);
    size_t ticks = game->log.size(), panelTicks = panel->log.size();
    float t = Time::time();
    Step(10, 0.05f);
    EXPECT_EQ(Time::time(), t);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::interfaceDeltaTime(), 0.05f);
    EXPECT_EQ(game->log.size(), ticks);
    EXPECT_EQ(panel->log.size(), panelTicks + 10);
    EXPECT_EQ(game->calls, 0);
    Time::SetPaused(false);
    Step(1);
    EXPECT_EQ(game->calls, 1);
    EXPECT_EQ(game->log.size(), ticks + 1);
}

TEST_F(RoutineTest, RoutinesEndWithTheirHostAndByName) {
    Host* h = MakeHost();
    h->StartCoroutine("Forever");
    Step(2);
    EXPECT_EQ(h->log.size(), 2u);
    h->SetEnabled(false);
    Step(1);
    EXPECT_EQ(h->log.size(), 3u) << "disabling the component alone does not stop routines";
    h->gameObject()->SetActive(false);
    // Switching back on at once shows that the routine was ended and not merely held: it does not
    // resume.
    h->gameObject()->SetActive(true);
    Step(2);
    EXPECT_EQ(h->log.size(), 3u) << "deactivation ends them";

    // The component is still disabled from above, and a routine can be started on it all the same.
    h->StartCoroutine("Forever");
    Step(1);
    h->StopCoroutine("Forever");
    Step(2);
    EXPECT_EQ(h->log.size(), 4u);

    h->StartCoroutine("Forever");
    Destroy(h->gameObject());
    Step(3);
    EXPECT_EQ(Scheduler::routineCount(), 0u);
}

TEST_F(RoutineTest, DelayedCallsByName) {
    Host* h = MakeHost();
    h->Invoke("Ping", 1.0f);
    EXPECT_TRUE(h->IsInvoking("Ping"));
    StepSeconds(0.95f, 0.05f);
    EXPECT_EQ(h->calls, 0);
    Step(1, 0.05f);
    EXPECT_EQ(h->calls, 1);
    EXPECT_FALSE(h->IsInvoking("Ping"));

    h->Invoke("Ping", 0.5f);
    h->CancelInvoke("Ping");
    StepSeconds(1.0f);
    EXPECT_EQ(h->calls, 1);

    // They keep running while the object is inactive, and die with it.
    h->Invoke("Ping", 0.1f);
    h->gameObject()->SetActive(false);
    StepSeconds(0.2f);
    EXPECT_EQ(h->calls, 2);
    // A call due after its host is gone does not come (the host would read freed memory).
    h->Invoke("Ping", 0.1f);
    Destroy(h->gameObject());
    StepSeconds(0.5f);
    EXPECT_FALSE(Scheduler::IsInvoking(h, "Ping"));

    Debug::Capture capture;
    Host* other = MakeHost();
    other->Invoke("NoSuchMethod", 0.0f);
    Step(2);
    EXPECT_TRUE(capture.Contains("no method named NoSuchMethod"));
}

// Typed calls share the named ones' queue: one order, one place in the frame, one host.
TEST_F(RoutineTest, TypedDelayedCallsRunInOrderWithNamedOnesAndDieWithTheirHost) {
    Host* h = MakeHost();
    std::vector<std::string> order;
    h->Invoke([&] { order.push_back("lambda"); }, 0.1f);
    h->Invoke(h, &Host::Ping, 0.1f);
    h->Invoke("Ping", 0.1f);
    EXPECT_TRUE(h->IsInvoking(h, &Host::Ping));
    EXPECT_FALSE(h->IsInvoking(h, &Host::Pong));
    h->CancelInvoke("Ping");  // the named one only
    EXPECT_FALSE(h->IsInvoking("Ping"));
    EXPECT_TRUE(h->IsInvoking(h, &Host::Ping));
    StepSeconds(0.15f, 0.05f);
    EXPECT_EQ(order, (std::vector<std::string>{"lambda"}));
    // The typed Ping alone has run; 2 would mean that cancelling by name had missed the named one.
    EXPECT_EQ(h->calls, 1);
    EXPECT_FALSE(h->IsInvoking());

    // Had this call survived the cancel, the counter below would read 11.
    h->Invoke(h, &Host::Pong, 0.1f);
    h->CancelInvoke();
    StepSeconds(0.2f);
    EXPECT_EQ(h->calls, 1) << "cancelling all cancels the typed ones too";

    h->Invoke(h, &Host::Pong, 0.1f);
    Destroy(h->gameObject());
    StepSeconds(0.5f);
    EXPECT_FALSE(Scheduler::IsInvoking(h, {}));
}

}  // namespace
}  // namespace sk
