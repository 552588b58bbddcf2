/*
 * Checks the creature prefabs against what the creature code looks up in them by name, tag, type
 * or child order. The first two tests inspect loaded templates without stepping the scene; the
 * last two put creatures into it and watch their animation states. Debug::Capture collects logged
 * errors while it is in scope, so it is created before the load or spawn it has to observe.
 */
#include <cmath>

#include "creatures/HiddenSpider.h"
#include "creatures/Region.h"
#include "creatures/SpiderPathWall.h"
#include "creatures/CreatureFixture.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Debug.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "player/Effect.h"

namespace sk::test {
namespace {

using CreatureTemplatesTest = CreatureFixture;

// Every creature template carries what the behaviour reaches for, and loads without an error.
TEST_F(CreatureTemplatesTest, TemplatesAreCompleteCreatures) {
    // These names are found only at run time, so a renamed state, a lost material or a missing
    // component would otherwise show up only when a creature walks, burns or dies. SCOPED_TRACE
    // adds the prefab path to any failure in the loop.
    for (const char* path : {"ModelPrefab/Worm/Spider", "ModelPrefab/Worm/Cockroach", "ModelPrefab/Worm/Scorpion",
                             "ModelPrefab/Worm/HiddenSpider"}) {
        SCOPED_TRACE(path);
        Debug::Capture capture;
        GameObject* t = Resources::LoadPrefab(path);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(capture.errors().empty()) << capture.errors().front();
        EXPECT_TRUE(t->CompareTag("worm"));
        Worm* worm = t->GetComponent<Worm>();
        ASSERT_NE(worm, nullptr);
        EXPECT_TRUE(worm->deathMaterial);
        EXPECT_TRUE(worm->dismemberEffect);
        EXPECT_NE(t->GetComponentInChildren<Rigidbody>(true), nullptr);
        // The body is found by position, as child 0, so the order of children in the prefab
        // matters.
        ASSERT_GT(t->transform()->childCount(), 0);
        EXPECT_NE(t->transform()->GetChild(0)->gameObject()->GetComponentInChildren<SkinnedMeshRenderer>(true), nullptr)
            << "the skin is part of the body that dismemberment hides";
        bool trigger = false;
        // One trigger among the boxes is enough; the others may be solid.
        for (auto* box : t->GetComponentsInChildren<BoxCollider>(true)) trigger = trigger || box->isTrigger();
        EXPECT_TRUE(trigger);
        auto effects = t->GetComponentsInChildren<Effect>(true);
        ASSERT_FALSE(effects.empty());
        for (auto* e : effects) EXPECT_TRUE(e->effectPrefab);

        auto* animator = t->GetComponentInChildren<Animator>(true);
        ASSERT_NE(animator, nullptr);
        ASSERT_TRUE(animator->controller);
        for (const char* state : {"Idle", "Walk", "Run", "Death", "Death_Fire", "Walk_Show"})
            EXPECT_GE(animator->controller->FindState(state), 0) << state;
        // Walk_Show is required as a state above but not as a parameter here.
        for (const char* bool_ : {"Idle", "Walk", "Run", "Death", "Death_Fire"})
            EXPECT_GE(animator->controller->FindParameter(bool_), 0) << bool_;
    }
    EXPECT_NE(Resources::LoadPrefab("ModelPrefab/Worm/HiddenSpider")->GetComponent<HiddenSpider>(), nullptr);
}

// The manual shows these; they must never act as creatures (no timer, no physics).
TEST_F(CreatureTemplatesTest, DisplayModelsOnlyAnimate) {
    for (const char* name : {"Spider", "Cockroach", "Scorpion", "SpiderBig", "CockroachBig", "ScorpionBig"}) {
        SCOPED_TRACE(name);
        Debug::Capture capture;
        GameObject* t = Resources::LoadPrefab(std::string("ModelPrefab/") + name);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(capture.errors().empty());
        // The search includes inactive children, so a creature or rigid body that is merely
        // switched off also fails.
        EXPECT_EQ(t->GetComponentInChildren<Worm>(true), nullptr);
        EXPECT_EQ(t->GetComponentInChildren<Rigidbody>(true), nullptr);
        auto* animator = t->GetComponentInChildren<Animator>(true);
        ASSERT_TRUE(animator && animator->controller);
        EXPECT_GE(animator->controller->FindState("Walk_Show"), 0);
    }
}

// The decorative wall spider plays the lower-case state "walk"; its controller must have it.
TEST_F(CreatureTemplatesTest, WallSpiderWalksItsTrackWithoutAnError) {
    GameObject* regionObj = GameObject::Create("Region");
    gm->region = regionObj->AddComponent<Region>();
    // The region and its track are in place before the spider is spawned, so they are there from
    // its first frame.
    MakeNodeRoot("Track", {{0, 0, 0}, {1, 0, 0}}, Vector3::zero, regionObj->transform())->AddComponent<SpiderPathWall>();
    Debug::Capture capture;
    GameObject* spider = Spawn("ModelPrefab/Worm/WallSpider");
    ASSERT_NE(spider, nullptr);
    StepSeconds(0.2f);
    EXPECT_TRUE(capture.errors().empty()) << capture.errors().front();
    EXPECT_TRUE(spider->GetComponent<Animator>()->IsInState("walk"));
}

TEST_F(CreatureTemplatesTest, LegsMoveWhileWalkingAndFoldOnDeath) {
    GameObject* root = MakeNodeRoot("Node", {{0, 0, 0}, {0, 0, 3}}, Vector3(0, 0, 10));
    GameObject* spider = gm->wormManager->SpiderPrefab();
    spider->transform()->SetParent(root->transform());
    // Two units short of the first point, so the spider has somewhere to walk from the start.
    spider->transform()->SetLocalPosition(Vector3(0, 0, -2));
    Worm* worm = spider->GetComponent<Worm>();
    // Children 0 and 1 are the two points because they were created before the spider was parented
    // here, which makes the spider child 2. Parenting it first would put the spider into its own
    // path.
    worm->path = {root->transform()->GetChild(0)->gameObject(), root->transform()->GetChild(1)->gameObject()};
    worm->pathNodeMoveType = PathNodeMoveType::Loop;
    Transform* leg = spider->transform()->Find("Body/LegL1");
    ASSERT_NE(leg, nullptr);
    Step();
    auto* animator = spider->GetComponent<Animator>();
    // The leg's angle is taken after one frame, so the comparison is between two moments of the
    // running animation and not with the pose stored in the prefab.
    float yaw = leg->localEulerAngles().y;
    StepSeconds(0.12f);
    EXPECT_TRUE(animator->IsInState("Walk"));
    EXPECT_GT(std::abs(leg->localEulerAngles().y - yaw), 1.0f);

    worm->Death();
    StepSeconds(0.1f);
    // Death must reach the animator within 0.1 s, even though the creature was in the middle of
    // walking.
    EXPECT_TRUE(animator->IsInState("Death"));
}

}  // namespace
}  // namespace sk::test
