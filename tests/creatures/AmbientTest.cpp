/*
 * Covers the scenery that moves without taking part in the fight, along with falling debris,
 * labels and effect copies. Each test builds its objects by hand, steps the scene for a set time
 * and checks positions, angles or scales. The shared fixture supplies an inactive GameManager,
 * whose phase and region the tests set directly because some of these behaviours depend on them.
 */
#include "creatures/FollowSpider.h"
#include "creatures/Honeybee.h"
#include "creatures/LookAtCamera.h"
#include "creatures/Region.h"
#include "creatures/Rubbish.h"
#include "creatures/SpiderMoveOnParent.h"
#include "creatures/SpiderPathWall.h"
#include "creatures/CreatureFixture.h"
#include "platform/render/Camera.h"
#include "player/Effect.h"

namespace sk::test {
namespace {

using AmbientTest = CreatureFixture;

TEST_F(AmbientTest, TargetPointChasesOnlyDuringTheHunt) {
    auto* point = GameObject::Create("TargetPoint")->AddComponent<FollowSpider>();
    GameObject* spider = GameObject::Create("Spider");
    spider->transform()->SetPosition(Vector3(4, 0, 0));
    point->spider = spider;
    gm->gp = GamePhase::Start;
    StepSeconds(1);
    EXPECT_EQ(point->transform()->position(), Vector3::zero);
    gm->gp = GamePhase::Play;
    Step();
    // One frame covers the gap times the frame time: a gap of 4 units gives 4 * kDt.
    EXPECT_NEAR(point->transform()->position().x, 4 * kDt, 1e-4f);
}

TEST_F(AmbientTest, WallSpiderWalksItsTrackInOrderWithoutPausing) {
    GameObject* regionObj = GameObject::Create("Region");
    gm->region = regionObj->AddComponent<Region>();
    GameObject* track = MakeNodeRoot("Track", {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, Vector3::zero, regionObj->transform());
    // The spider is handed no path by the test; its track is the child of the region that carries
    // this component.
    track->AddComponent<SpiderPathWall>();
    auto* spider = GameObject::Create("WallSpider", regionObj->transform())->AddComponent<SpiderMoveOnParent>();
    spider->positionSpeed = 4;
    spider->rotationSpeed = 8;

    std::vector<int> seen = TargetsOver(spider, 5);
    // Seven targets on a three-point track mean at least two full rounds, so the step from point 2
    // back to point 0 is tested too.
    ASSERT_GE(seen.size(), 7u);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], (seen[i - 1] + 1) % 3) << i;
    EXPECT_EQ(spider->wormState, WormState::Idle) << "no state changes, no attack";
}

// A bee only decorates: its line walks, its parent spins, and it never attacks.
TEST_F(AmbientTest, BeeCirclesWithoutEverAttacking) {
    GameObject* pivot = GameObject::Create("Pivot");
    GameObject* bee = GameObject::Create("Bee", pivot->transform());
    GameObject* root = MakeNodeRoot("Flight", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    GameObject* line = GameObject::Create("Line", root->transform());
    line->transform()->SetLocalPosition(Vector3(0, 0, -1));
    bee->SetActive(false);  // its fields are set before its hooks run, as a document does
    auto* honeybee = bee->AddComponent<Honeybee>();
    honeybee->line = line;
    honeybee->aroundSpeed = 90;
    honeybee->endTime = 0.5f;
    // The line object is a child of the same root as the flight points, so it has to be kept out
    // of the path it travels.
    for (Transform* c : root->transform()->children())
        if (c->gameObject() != line) honeybee->path.emplace_back(c->gameObject());
    bee->SetActive(true);
    StepSeconds(1);
    EXPECT_NE(line->transform()->localPosition(), Vector3(0, 0, -1));
    EXPECT_NEAR(pivot->transform()->localEulerAngles().z, 90, 2);
    // The pivot has turned about 90 degrees after one second at speed 90, yet the bee stays
    // upright in the world, so its own rotation must cancel its parent's.
    EXPECT_NEAR(bee->transform()->eulerAngles().z, 0, 1e-3f);
    EXPECT_NE(honeybee->wormState, WormState::Attack);
    EXPECT_NE(gm->gp, GamePhase::GameOver);
}

TEST_F(AmbientTest, DebrisWaitsThenShrinksFromUnitScaleAndGoes) {
    GameObject* crate = GameObject::Create("Crate");
    crate->transform()->SetLocalScale(Vector3::one * 2);
    // A Ref turns false once its object is destroyed, which makes it usable after the crate has
    // gone; the raw pointer is not.
    Ref<GameObject> ref = crate;
    crate->AddComponent<Rubbish>()->Delete();
    StepSeconds(0.95f);
    EXPECT_EQ(crate->transform()->localScale(), Vector3::one * 2);
    StepSeconds(0.1f);
    // Just after the one-second wait the scale has dropped from 2 to slightly below 1: shrinking
    // starts from unit scale, not from the crate's own. At 3.5 s it is 0.5, which fits a
    // five-second shrink: 1 - 2.5 / 5.
    EXPECT_LT(crate->transform()->localScale().x, 1);
    EXPECT_GT(crate->transform()->localScale().x, 0.95f);
    StepSeconds(2.45f);  // 3.5 s
    EXPECT_NEAR(crate->transform()->localScale().x, 0.5f, 0.02f);
    StepSeconds(2.4f);
    // 5.9 s have passed here and the crate still exists; at 6.1 s it must be gone.
    EXPECT_TRUE(ref);
    StepSeconds(0.2f);
    EXPECT_FALSE(ref);
}

TEST_F(AmbientTest, LabelIsMirroredAndFacesTheCamera) {
    GameObject* cam = GameObject::Create("Camera");
    // The label is given no camera, so the tag is what marks this one as the main camera.
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    cam->transform()->SetPosition(Vector3(0, 0, -5));
    GameObject* label = GameObject::Create("Label");
    label->transform()->SetPosition(Vector3(3, 0, 0));
    label->AddComponent<LookAtCamera>();
    Step();
    EXPECT_EQ(label->transform()->localScale(), Vector3(-1, 1, 1));
    Vector3 toCamera = (cam->transform()->position() - label->transform()->position()).normalized();
    EXPECT_GT(Vector3::Dot(label->transform()->forward(), toCamera), 0.999f);
}

TEST_F(AmbientTest, EffectCopiesFollowTheirPointUntilDetached) {
    GameObject* point = GameObject::Create("BloodPoint");
    point->transform()->SetPosition(Vector3(1, 2, 3));
    auto* effect = point->AddComponent<Effect>();
    effect->effectPrefab = Resources::LoadPrefab("ModelPrefab/Effects/Blood");
    ASSERT_TRUE(effect->effectPrefab);
    GameObject* a = effect->GetEffect();
    GameObject* b = effect->GetEffect();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->transform()->position(), Vector3(1, 2, 3));
    // Detaching with the world position kept leaves this copy where it was. The other is still a
    // child of the point and moves with it.
    a->transform()->SetParent(nullptr, true);
    point->transform()->SetPosition(Vector3(0, 0, 0));
    EXPECT_EQ(a->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(b->transform()->position(), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace sk::test
