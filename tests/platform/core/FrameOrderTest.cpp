/*
 * Records the order in which the engine calls a component's hooks, its coroutine and its delayed
 * call, and compares the record with the expected list after each frame. Recorder appends a name
 * to the shared list gEvents whenever one of them runs. The first test follows an object from
 * creation to destruction, and the second one that starts out under an inactive parent. The list
 * is global, so a test clears it before it creates anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Reflect.h"
#include "platform/core/Scheduler.h"
#include "support/EngineFixture.h"

namespace sk {
namespace {

// Lives outside the component so that OnDisable and OnDestroy can still be read once the object is
// gone.
std::vector<std::string> gEvents;

// Records every hook, the routines it starts and the delayed call it asks for.
class Recorder : public Behaviour {
public:
    void Awake() override { gEvents.push_back("Awake"); }
    void OnEnable() override { gEvents.push_back("OnEnable"); }
    void Start() override {
        gEvents.push_back("Start");
        // The routine runs at once up to its first await and has logged nothing by then, so
        // neither it nor the delayed call shows up in the events of frame 1.
        StartCoroutine(EveryPhase());
        Invoke("Delayed", 0.0f);
    }
    void FixedUpdate() override { gEvents.push_back("FixedUpdate"); }
    void Update() override { gEvents.push_back("Update"); }
    void LateUpdate() override { gEvents.push_back("LateUpdate"); }
    void OnDisable() override { gEvents.push_back("OnDisable"); }
    void OnDestroy() override { gEvents.push_back("OnDestroy"); }
    void Delayed() { gEvents.push_back("Invoke"); }

    // Waits for three different points of the frame in turn. Started in frame 1, it logs its first
    // two events in frame 2, after Update and after LateUpdate, and its third in frame 3, right
    // after FixedUpdate.
    Coroutine EveryPhase() {
        co_await NextFrame();
        gEvents.push_back("routine:frame");
        co_await WaitForEndOfFrame();
        gEvents.push_back("routine:endOfFrame");
        co_await WaitForFixedUpdate();
        gEvents.push_back("routine:fixed");
    }
};

// Invoke looks its method up by name, so Delayed has to be registered here.
SK_COMPONENT(Recorder, Behaviour) { r.Method("Delayed", &Recorder::Delayed); }

class FrameOrderTest : public test::EngineFixture {};

TEST_F(FrameOrderTest, HooksRunInTheDocumentedOrder) {
    gEvents.clear();
    GameObject* g = GameObject::Create("recorder");
    g->AddComponent<Recorder>();
    // Both hooks run inside AddComponent, before any frame; Start waits for the first one.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"Awake", "OnEnable"}));

    // A 0.02 s frame runs exactly one fixed step before Update.
    const std::vector<std::pair<int, std::vector<std::string>>> frames = {
        {1, {"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"}},
        {2, {"FixedUpdate", "Update", "Invoke", "routine:frame", "LateUpdate", "routine:endOfFrame"}},
        {3, {"FixedUpdate", "routine:fixed", "Update", "LateUpdate"}},
    };
    // gEvents is not cleared between frames, so the expected list grows with it. The row for frame
    // 1 repeats the Awake and OnEnable from above.
    std::vector<std::string> expected;
    for (auto& [frame, events] : frames) {
        if (frame == 1) expected = events;
        else expected.insert(expected.end(), events.begin(), events.end());
        Step(1, 0.02f);
        EXPECT_EQ(gEvents, expected) << "after frame " << frame;
    }

    Destroy(g);
    EXPECT_NE(GameObject::Find("recorder"), nullptr) << "destruction waits for the end of the frame";
    Step(1, 0.02f);
    // The object still gets a full set of frame hooks in its last frame, and only then OnDisable
    // and OnDestroy.
    expected.insert(expected.end(), {"FixedUpdate", "Update", "LateUpdate", "OnDisable", "OnDestroy"});
    EXPECT_EQ(gEvents, expected);
    EXPECT_EQ(GameObject::Find("recorder"), nullptr);
}

TEST_F(FrameOrderTest, StartWaitsForActivationAndInactiveObjectsSkipHooks) {
    gEvents.clear();
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Recorder>();
    Step(2);
    EXPECT_TRUE(gEvents.empty()) << "an inactive hierarchy gets no hooks";
    // Activating the parent runs the child's Awake and OnEnable inside this call, though the
    // component was added three lines of setup and two frames earlier.
    parent->SetActive(true);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"Awake", "OnEnable"}));
    Step(1, 0.005f);  // no fixed step is due yet
    // Start comes ahead of Update even in a frame that has no FixedUpdate.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update", "LateUpdate"}));
}

}  // namespace
}  // namespace sk
