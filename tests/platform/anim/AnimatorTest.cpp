#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/io/Resources.h"
#include "support/EngineFixture.h"

namespace sk {
namespace {

// Counts the animation events it receives.
class EventReceiver : public Behaviour {
public:
    int steps = 0;
    int hits = 0;
    void Step() { ++steps; }
    void Hit() { ++hits; }
};
SK_COMPONENT(EventReceiver, Behaviour) {
    r.Method("Step", &EventReceiver::Step);
    r.Method("Hit", &EventReceiver::Hit);
}

// Walk swings the leg from 0 to 40 degrees over a second and steps half way; Attack hits at a
// quarter second and goes back to Idle when it ends.
constexpr const char* kController = R"({
  "parameters": [{"name": "Walk", "type": "Bool"}, {"name": "Attack", "type": "Trigger"}],
  "clips": {
    "walk": {"length": 1,
             "curves": [{"path": "Leg", "property": "localEulerAngles.z", "keys": [[0, 0, 0, 40], [1, 40, 40, 0]]}],
             "events": [{"time": 0.5, "function": "Step"}]},
    "attack": {"length": 0.5, "events": [{"time": 0.25, "function": "Hit"}]}
  },
  "states": [
    {"name": "Idle", "transitions": [{"to": "Walk", "conditions": [{"parameter": "Walk"}]}]},
    {"name": "Walk", "clip": "walk",
     "transitions": [{"to": "Idle", "conditions": [{"parameter": "Walk", "mode": "IfNot"}]}]},
    {"name": "Attack", "clip": "attack", "loop": false, "transitions": [{"to": "Idle", "exitTime": 1}]}
  ],
  "anyStateTransitions": [{"to": "Attack", "conditions": [{"parameter": "Attack"}]}]
})";

constexpr float kFrame = 0.125f;  // exact in binary, so event times land on frames

class AnimatorTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* spider = GameObject::Create("Spider");
        leg = GameObject::Create("Leg", spider->transform())->transform();
        receiver = spider->AddComponent<EventReceiver>();
        animator = spider->AddComponent<Animator>();
        animator->controller = AnimatorController::Parse(kController, "test.controller.json");
        ASSERT_NE(animator->controller, nullptr);
    }
    float LegZ() const { return leg->localEulerAngles().z; }

    Transform* leg = nullptr;
    EventReceiver* receiver = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, BoolsSwitchStatesAndClipsDriveChildren) {
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    animator->SetBool("Walk", true);
    EXPECT_TRUE(animator->GetBool("Walk"));
    Step(1, kFrame);
    EXPECT_TRUE(animator->IsInState("Walk"));
    Step(2, kFrame);  // a quarter of the way through the swing
    EXPECT_NEAR(LegZ(), 10.0f, 1e-3f);

    animator->SetBool("Walk", false);
    Step(1, kFrame);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_NEAR(LegZ(), 0.0f, 1e-3f);  // Idle does not animate the leg: it holds its rest pose
}

TEST_F(AnimatorTest, AHeldPoseIsNotRewrittenUntilSomethingElseMovesIt) {
    Step(2, kFrame);  // Idle holds the leg at rest
    const uint32_t held = leg->version();
    Step(2, kFrame);
    EXPECT_EQ(leg->version(), held);  // nothing moved, so nothing is told that it did

    leg->SetLocalEulerAngles({0, 0, 30});
    Step(1, kFrame);
    EXPECT_NEAR(LegZ(), 0.0f, 1e-3f);  // the animator owns the leg and puts it back
}

TEST_F(AnimatorTest, EventsFireOncePerPassEvenWhenAStepJumpsThem) {
    animator->SetBool("Walk", true);
    Step(4, kFrame);  // entered Walk on the first frame, now 0.375 s in
    EXPECT_EQ(receiver->steps, 0);
    Step(1, kFrame);  // 0.5 s: the event's own frame
    EXPECT_EQ(receiver->steps, 1);
    Step(1, kFrame);
    EXPECT_EQ(receiver->steps, 1);

    // From 0.625 s, one long step of 2.5 s passes the event at 1.5 and 2.5 s.
    animator->Advance(2.5f);
    EXPECT_EQ(receiver->steps, 3);
    EXPECT_NEAR(animator->normalizedTime(), 3.125f, 1e-4f);
}

TEST_F(AnimatorTest, TriggersFireOnceAndExitTimesReturn) {
    animator->SetTrigger("Attack");
    Step(1, kFrame);
    EXPECT_TRUE(animator->IsInState("Attack"));
    Step(2, kFrame);  // 0.25 s into the attack
    EXPECT_EQ(receiver->hits, 1);
    Step(2, kFrame);  // 0.5 s: the clip has ended, the exit time takes it back
    EXPECT_TRUE(animator->IsInState("Idle"));
    Step(8, kFrame);  // the trigger was used up: no second attack
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(receiver->hits, 1);

    animator->SetTrigger("Attack");
    animator->ResetTrigger("Attack");
    Step(1, kFrame);
    EXPECT_TRUE(animator->IsInState("Idle"));

    // Play jumps straight in; playing the state again does not restart it.
    animator->Play("Attack");
    Step(1, kFrame);
    animator->Play("Attack");
    Step(1, kFrame);
    EXPECT_EQ(receiver->hits, 2);
}

TEST_F(AnimatorTest, ADisabledAnimatorFreezesThePose) {
    animator->SetBool("Walk", true);
    Step(3, kFrame);
    float pose = LegZ();
    animator->SetEnabled(false);
    Step(4, kFrame);
    EXPECT_EQ(LegZ(), pose);
    EXPECT_TRUE(animator->IsInState("Walk"));
    animator->SetEnabled(true);
    Step(1, kFrame);
    EXPECT_NEAR(LegZ(), pose + 5.0f, 1e-3f);
}

TEST_F(AnimatorTest, DesignerMistakesAreOneLineEach) {
    Debug::Capture capture;
    auto c = AnimatorController::Parse(R"({
      "parameters": [{"name": "Run", "type": "Bool"}],
      "states": [{"name": "Idle", "transitions": [{"to": "Runn", "conditions": [{"parameter": "Run"}]},
                                                  {"to": "Idle", "conditions": [{"parameter": "Fly"}]}]},
                 {"name": "Run", "clip": {"curves": [{"path": "Wing", "property": "localScale.y", "keys": [[0, 1]]}]}}]
    })", "bad.controller.json");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->states.size(), 2u);
    EXPECT_TRUE(c->states[0].transitions.empty());
    ASSERT_EQ(capture.errors().size(), 2u);
    EXPECT_TRUE(capture.Contains("bad.controller.json: state \"Idle\": transitions[0]: no state named \"Runn\""));

    capture.Clear();
    animator->controller = c;
    animator->SetBool("Walk", true);  // not a parameter of this controller
    animator->SetBool("Walk", true);
    animator->Play("Run");
    Step(2, kFrame);  // Run animates a child that is not there
    EXPECT_TRUE(animator->IsInState("Run"));
    EXPECT_EQ(capture.errors().size(), 2u);

    capture.Clear();
    EXPECT_EQ(AnimatorController::Parse("[1, 2]", "list.json"), nullptr);
    EXPECT_EQ(capture.errors().size(), 1u);
}

TEST_F(AnimatorTest, TemplatesNameControllersThatNameClipFiles) {
    std::string root = dataDir() + "/assets";
    std::filesystem::create_directories(root + "/Anim");
    std::ofstream(root + "/Anim/Crawl.controller.json") << R"({"states": [{"name": "Crawl", "clip": "Anim/CrawlLegs"}]})";
    std::ofstream(root + "/Anim/CrawlLegs.anim.json")
        << R"({"curves": [{"path": "Leg", "property": "localPosition.y", "keys": [[0, 0, 0.5, 0.5], [2, 1, 0.5, 0.5]]}]})";
    std::ofstream(root + "/Crawler.json")
        << R"({"name": "Crawler", "components": [{"type": "Animator", "controller": "Anim/Crawl", "speed": 2}],
              "children": [{"name": "Leg"}]})";
    Resources::SetRoot(root);

    Debug::Capture capture;
    GameObject* crawler = Instantiate(Resources::LoadPrefab("Crawler"));
    ASSERT_NE(crawler, nullptr);
    Animator* a = crawler->GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->controller, nullptr);
    EXPECT_EQ(a->controller->states[0].clip->length(), 2.0f);
    Step(2, kFrame);  // twice the speed: half a second of clip
    EXPECT_NEAR(crawler->transform()->Find("Leg")->localPosition().y, 0.25f, 1e-5f);
    EXPECT_TRUE(capture.errors().empty());
}

}  // namespace
}  // namespace sk
