/*
 * Drives creatures through walking, pausing, burning, falling, attacking, splitting and dying, one
 * frame at a time. A typical test builds a node root with points, puts a creature on it, adjusts
 * its public fields and then steps the scene until a state or a time is reached. Tests that depend
 * on the phase of the game set gm->gp before stepping, and those about splitting or being found
 * also fill gm->spiders. Time limits leave a margin around the expected moment, because states are
 * only observed between frames.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "creatures/Layer.h"
#include "creatures/WormInitData.h"
#include "creatures/CreatureFixture.h"
#include "camera/CameraFollow.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"

namespace sk::test {
namespace {

using WormTest = CreatureFixture;

// Three points in a row, one unit apart, local to whichever node root they are given to.
const std::vector<Vector3> kLine = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};

TEST_F(WormTest, NewCreatureStartsFromItsRecordDefaults) {
    GameObject* obj = GameObject::Create("Fresh");
    Worm* worm = obj->AddComponent<Worm>();
    EXPECT_EQ(worm->wormState, WormState::Idle);
    EXPECT_FLOAT_EQ(worm->distance, 0.25f);
    EXPECT_FLOAT_EQ(worm->endTime, 15);
    EXPECT_FLOAT_EQ(worm->attactTime, 0);
    EXPECT_TRUE(worm->isAct);
    EXPECT_TRUE(worm->path.empty());
    EXPECT_EQ(worm->self.get(), obj);
}

// In the hunt, Loop walks the points in order and wraps; Random draws from the whole path.
TEST_F(WormTest, ACreatureThatFallsOutOfTheRoomIsPutBackWhereItStarted) {
    // Both points lie at height 1, so the creature starts there, and the scene has no floor
    // collider to stop it.
    GameObject* root = MakeNodeRoot("Floor", {{0, 1, 0}, {1, 1, 0}});
    Worm* worm = MakeWorm(root, PathNodeMoveType::Loop, false);
    Step();
    worm->GetComponent<Rigidbody>()->SetUseGravity(true);  // nothing under it: it falls for ever
    // The capture has to exist before the fall, since the message is logged during the loop below.
    Debug::Capture capture;
    float lowest = 1;
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        lowest = std::min(lowest, worm->transform()->position().y);
    }
    EXPECT_TRUE(capture.Contains("fell out of the room"));
    // The creature starts at height 1, so the limit is FALL_OUT_DEPTH below that. The further unit
    // allows for the distance it covers in the frame that crosses the limit.
    EXPECT_GT(lowest, 1 - Worm::FALL_OUT_DEPTH - 1) << "brought back instead of falling on";
}

// Loop must visit neighbours in order, while Random only has to show that its draw reaches past
// the first three points. Both creatures live in one scene, so the steps recorded for the first
// also move the second.
TEST_F(WormTest, PathOrderInPlayFollowsTheMoveType) {
    gm->gp = GamePhase::Play;
    Worm* loop = MakeWorm(MakeNodeRoot("LoopNode", kLine), PathNodeMoveType::Loop);
    std::vector<Vector3> six = {{0, 0, 10}, {1, 0, 10}, {2, 0, 10}, {3, 0, 10}, {4, 0, 10}, {5, 0, 10}};
    Worm* random = MakeWorm(MakeNodeRoot("RandomNode", six), PathNodeMoveType::Random);
    // A high speed gives the random creature time to reach many targets while it is being
    // recorded.
    random->walkSpeed = 20;

    std::vector<int> loopSeen = TargetsOver(loop, 12);
    ASSERT_GE(loopSeen.size(), 6u);
    // The modulo is the wrap over three points: after 1 comes 2, and after 2 comes (2 + 1) % 3 =
    // 0. Comparison starts at the second entry because the first has nothing before it.
    for (size_t i = 1; i < loopSeen.size(); ++i) EXPECT_EQ(loopSeen[i], (loopSeen[i - 1] + 1) % 3) << i;

    std::vector<int> randomSeen = TargetsOver(random, 20);
    std::set<int> distinct(randomSeen.begin(), randomSeen.end());
    // The set is sorted, so its last element is the highest index seen. Anything above 2 lies
    // outside the three points used before the hunt.
    EXPECT_GT(*distinct.rbegin(), 2) << "a hunted creature may head for any point";
}

TEST_F(WormTest, PauseAtAPointLastsTheWalkingIdleRange) {
    gm->gp = GamePhase::Play;
    Worm* worm = MakeWorm(MakeNodeRoot("Node", kLine), PathNodeMoveType::Loop);
    Step(2);  // first frame picks point 0, the next arrives on it
    ASSERT_EQ(worm->wormState, WormState::Idle);
    float idle = 0;
    // The limit of one second ends the loop if the creature never leaves its pause, and the state
    // check below then fails instead of the test hanging.
    while (worm->wormState == WormState::Idle && idle < 1) {
        Step();
        idle += kDt;
    }
    EXPECT_EQ(worm->wormState, WormState::Walk);
    // The pause is drawn between 0.2 and 0.3 seconds but measured in whole frames, so one frame is
    // allowed below the range and two above it.
    EXPECT_GE(idle, 0.2f - kDt);
    EXPECT_LE(idle, 0.3f + 2 * kDt);
}

// Before the player has found it, a creature wanders among its first three points only.
TEST_F(WormTest, BeforeTheHuntOnlyTheFirstThreePointsAreTargets) {
    gm->gp = GamePhase::Start;
    // The first three points are close together and the others far off, so indexes 3 to 5 could
    // only appear if the whole path were used.
    std::vector<Vector3> six = {{0, 0, 0}, {0.6f, 0, 0}, {0, 0, 0.6f}, {5, 0, 5}, {6, 0, 6}, {7, 0, 7}};
    for (PathNodeMoveType move : {PathNodeMoveType::Loop, PathNodeMoveType::Clamp}) {
        Worm* worm = MakeWorm(MakeNodeRoot("Node", six), move);
        worm->walkSpeed = 5;
        std::vector<int> seen = TargetsOver(worm, 10);
        EXPECT_GT(seen.size(), 5u);
        for (int i : seen) EXPECT_LT(i, 3);
        // Removing the creature leaves only one walking during the second pass. Its node root
        // stays in the scene.
        Destroy(worm->gameObject());
    }
}

TEST_F(WormTest, ClampEndStartsTheAttackAtOnceWithoutAPause) {
    gm->gp = GamePhase::Play;
    GameObject* root = MakeNodeRoot("Node", kLine, Vector3(0, 0, 20));
    Worm* worm = MakeWorm(root, PathNodeMoveType::Clamp);
    worm->walkSpeed = 10;
    // With both ends of the range at zero, reaching a point costs no waiting time.
    worm->idleMinTimeWalk = worm->idleMaxTimeWalk = 0;
    ASSERT_TRUE(StepUntil([&] { return worm->wormState == WormState::Attack; }, 3));
    // The attack begins with the last point still the target, so Clamp neither wraps to the first
    // point nor turns back.
    EXPECT_EQ(worm->target.get(), root->transform()->GetChild(2)->gameObject());
    // No delayed Walk may be left over from reaching the point.
    EXPECT_FALSE(worm->IsInvoking(worm, &Worm::Walk));
}

TEST_F(WormTest, BurningClampCreatureFallsOffItsWallInsteadOfAttacking) {
    gm->gp = GamePhase::Play;
    GameObject* path = GameObject::Create("Path");
    auto* spiderPath = path->AddComponent<SpiderPath>();
    GameObject* floor = MakeNodeRoot("Floor", {{0, 0, 0}, {1, 0, 0}}, Vector3::zero, path->transform());
    floor->AddComponent<PathNode>();
    GameObject* wall = MakeNodeRoot("Wall", kLine, Vector3(0, 2, 5), path->transform());
    wall->AddComponent<PathNode>()->pathNodeType = PathNodeType::Wall;
    // The list is filled by hand here. It is what lets a falling creature find the floor path that
    // belongs to its wall.
    spiderPath->pathNodes = {floor, wall};

    Worm* worm = MakeWorm(wall, PathNodeMoveType::Clamp);
    // MakeWorm sets only the move type, so the creature has to be told separately that it is on a
    // wall.
    worm->pathNodeType = PathNodeType::Wall;
    worm->transform()->SetLocalPosition(Vector3(0, 0, -1));  // walking, not pausing, when set alight
    Step();
    worm->CatchFire();
    worm->CancelInvoke("Death");  // keep it alive long enough to reach the end
    // Reaching the end only schedules the fall. Until the delay has passed the creature is still a
    // child of the wall, which the parent check below confirms.
    ASSERT_TRUE(StepUntil([&] { return worm->IsInvoking(worm, &Worm::Fall); }, 3));
    EXPECT_NE(worm->wormState, WormState::Attack);
    EXPECT_EQ(worm->transform()->parent(), wall->transform());
    // The 1.1 seconds outlast the delay of the fall. The creature must then hang under the floor
    // root and have taken over its type.
    StepSeconds(1.1f);
    EXPECT_EQ(worm->transform()->parent(), floor->transform());
    EXPECT_EQ(worm->pathNodeType, PathNodeType::Plane);
}

TEST_F(WormTest, FirstStartleKeepsWalkingTheSecondRuns) {
    Worm* worm = MakeWorm(MakeNodeRoot("Node", kLine, Vector3(0, 0, 20)), PathNodeMoveType::Loop);
    worm->transform()->SetLocalPosition(Vector3(0, 0, -3));  // far from any point: keeps walking
    Step();
    worm->Shock();
    EXPECT_EQ(worm->wormState, WormState::Walk);
    worm->Shock();
    EXPECT_EQ(worm->wormState, WormState::Run);
    // The state alone is not enough: the speed used for movement must have changed with it.
    EXPECT_FLOAT_EQ(worm->positionSpeed, worm->runSpeed);
}

TEST_F(WormTest, TwoBurnsScheduleOneDeath) {
    Worm* worm = MakeWorm(MakeNodeRoot("Node", kLine, Vector3(0, 0, 20)), PathNodeMoveType::Loop);
    Step();
    const float start = Time::time();
    worm->CatchFire();
    EXPECT_EQ(worm->wormState, WormState::Fire);
    EXPECT_FLOAT_EQ(worm->positionSpeed, worm->fireSpeed);
    // The second burn comes while the first death is still pending. If it drew a new delay of up
    // to one second, the creature could live 1.3 seconds instead of one.
    StepSeconds(0.3f);
    worm->CatchFire();
    ASSERT_TRUE(StepUntil([&] { return worm->wormState == WormState::Death; }, 1.0f));
    // The death came from the first call's draw, and nothing else is pending.
    EXPECT_LE(Time::time() - start, 1.0f + 3 * kDt);
    // A second scheduled death would still be waiting here, after the creature has already died.
    EXPECT_FALSE(worm->IsInvoking("Death"));
}

TEST_F(WormTest, BurningFreezesTheAttackTimerAPauseDoesNot) {
    Worm* burning = MakeWorm(MakeNodeRoot("A", kLine, Vector3(0, 0, 20)), PathNodeMoveType::Loop);
    Worm* resting = MakeWorm(MakeNodeRoot("B", kLine, Vector3(0, 0, 30)), PathNodeMoveType::Loop);
    burning->transform()->SetLocalPosition(Vector3(0, 0, -10));  // far from any point: no pause
    // The short limit lets the resting creature reach its attack within the one second stepped
    // below.
    resting->endTime = 0.5f;
    Step();
    burning->CatchFire();
    // Without this the burning creature could die during the wait, and the timer would no longer
    // be that of a creature on fire.
    burning->CancelInvoke("Death");
    resting->Idle();
    const float before = burning->attactTime;
    StepSeconds(1);
    EXPECT_FLOAT_EQ(burning->attactTime, before);
    EXPECT_EQ(resting->wormState, WormState::Attack);
    // Starting the attack throws the timer far below zero, so it cannot reach endTime again soon
    // and start a second attack.
    EXPECT_LT(resting->attactTime, -990);
}

TEST_F(WormTest, DisplayCreatureStaysOnItsSpotButStillAttacks) {
    // The last argument clears isAct, which is what makes this a display creature: it goes to
    // Vertigo instead of walking.
    Worm* worm = MakeWorm(MakeNodeRoot("Node", kLine, Vector3(0, 0, 20)), PathNodeMoveType::Loop, false);
    worm->transform()->SetLocalPosition(Vector3(0, 0, -2));
    worm->endTime = 1;
    Step();
    EXPECT_EQ(worm->wormState, WormState::Vertigo);
    Vector3 start = worm->transform()->position();
    // One frame and 0.9 seconds stay below the endTime of 1, and the further 0.2 seconds pass it.
    // The position is compared before the attack, which may move the creature.
    StepSeconds(0.9f);
    EXPECT_EQ(worm->transform()->position(), start);
    StepSeconds(0.2f);
    EXPECT_EQ(worm->wormState, WormState::Attack);
}

TEST_F(WormTest, WallCreatureFallsOnceOntoTheFloorPath) {
    GameObject* path = GameObject::Create("Path");
    auto* spiderPath = path->AddComponent<SpiderPath>();
    GameObject* wall = MakeNodeRoot("Wall", kLine, Vector3(0, 2, 5), path->transform());
    wall->AddComponent<PathNode>()->pathNodeType = PathNodeType::Wall;
    GameObject* floor = MakeNodeRoot("Floor", {{0, 0, 0}, {1, 0, 0}}, Vector3::zero, path->transform());
    floor->AddComponent<PathNode>();
    // The wall comes first here, while the burning test lists the floor first. Taking a fixed
    // entry of the list would therefore fail one of the two.
    spiderPath->pathNodes = {wall, floor};

    Worm* worm = MakeWorm(wall, PathNodeMoveType::Loop);
    worm->pathNodeType = PathNodeType::Wall;
    auto* rb = worm->GetComponent<Rigidbody>();
    // The fall has to lift these constraints and turn gravity on, or the body would stay stuck at
    // the height of the wall.
    rb->SetConstraints(RigidbodyConstraints::FreezeAll);
    Step();
    worm->Fall();
    EXPECT_EQ(worm->transform()->parent(), floor->transform());
    // The wall path had three points and the floor has two, so the size shows that the old points
    // were replaced and not added to.
    ASSERT_EQ(worm->path.size(), 2u);
    EXPECT_EQ(worm->target.get(), floor->transform()->GetChild(0)->gameObject());
    EXPECT_TRUE(rb->useGravity());
    EXPECT_EQ(rb->constraints(), RigidbodyConstraints::None);

    // A second hit finds it on the floor already: no new stun.
    StepSeconds(1.1f);
    worm->Fall();
    StepSeconds(0.7f);
    // The second hit comes 1.1 seconds after the first and this check 0.7 seconds later. A stun
    // started again by the second hit would still hold isRegular back.
    EXPECT_TRUE(worm->isRegular);
}

TEST_F(WormTest, TriggerSwitchKeepsTheBodyKinematicForTheGivenTime) {
    Worm* worm = MakeWorm(MakeNodeRoot("Node", kLine, Vector3(0, 0, 20)), PathNodeMoveType::Loop);
    auto* rb = worm->GetComponent<Rigidbody>();
    worm->OpenTrigger();
    // The argument is a delay in seconds. The body is still kinematic after 1.4 of them and free
    // again after 1.6.
    worm->CloseTrigger(1.5f);
    StepSeconds(1.4f);
    EXPECT_TRUE(rb->isKinematic());
    StepSeconds(0.2f);
    EXPECT_FALSE(rb->isKinematic());
}

TEST_F(WormTest, BigCreatureSplitsIntoThreeWalkingCopies) {
    GameObject* node = MakeNodeRoot("Node", kLine, Vector3(0, 0, 20));
    auto* init = node->AddComponent<WormInitData>();
    // This value sits on the node root, not on the creature, and the copies must end up with it as
    // well.
    init->shockRange = 1.5f;
    Worm* big = MakeWorm(node, PathNodeMoveType::Loop);
    big->transform()->SetLocalScale(Vector3::one * 1.5f);
    big->OpenDivision();
    big->hitCount = 1;
    big->endTime = 11;
    // The creature has to be in the live list, because its death replaces that entry. One entry
    // becomes three, none of them the original.
    gm->spiders.emplace_back(big->gameObject());
    StepSeconds(2);
    // The timer is read just before the death, so that the copies can be compared with it.
    const float timer = big->attactTime;

    big->Death();
    ASSERT_EQ(gm->spiders.size(), 3u);
    EXPECT_EQ(big->gameObject()->layer(), Layer::DEATH_WROM);
    EXPECT_TRUE(big->CompareTag("deathWorm"));
    // The corpse gives up its collider, layer and tag at once, so nothing that looks for live
    // creatures by these still finds it.
    EXPECT_FALSE(big->GetComponent<BoxCollider>()->enabled());
    Step();
    for (auto& copy : gm->spiders) {
        ASSERT_TRUE(copy);
        Worm* w = copy->GetComponent<Worm>();
        EXPECT_EQ(copy->layer(), Layer::SPIDER);
        EXPECT_TRUE(copy->CompareTag("worm"));
        // The original was scaled to 1.5, and each copy is brought back to normal size.
        EXPECT_NEAR(copy->transform()->localScale().x, 1.0f, 1e-5f);
        // A copy must not carry the flag on, or its own death would split it again.
        EXPECT_FALSE(w->division);
        EXPECT_EQ(w->wormState, WormState::Walk);
        EXPECT_EQ(w->hitCount, 1);
        EXPECT_FLOAT_EQ(w->endTime, 11);
        // The copies go on from the timer of the original instead of starting at zero. One frame
        // was stepped since it was read, hence the added kDt.
        EXPECT_NEAR(w->attactTime, timer + kDt, 1e-4f);
        EXPECT_FLOAT_EQ(w->shockRange, 1.5f);
        EXPECT_TRUE(copy->GetComponent<Rigidbody>()->isKinematic());
        EXPECT_NE(copy.get(), big->gameObject());
    }
    StepSeconds(1.6f);
    // The copies are kinematic only for a short time after the split. By now the physics must have
    // them back.
    for (auto& copy : gm->spiders) EXPECT_FALSE(copy->GetComponent<Rigidbody>()->isKinematic());
}

TEST_F(WormTest, BigCorpseIsRemovedOneSecondAfterItsFlash) {
    Worm* big = MakeWorm(MakeNodeRoot("Node", kLine, Vector3(0, 0, 20)), PathNodeMoveType::Loop);
    big->OpenDivision();
    Step();
    // The reference turns false once the object is destroyed, so it can be tested after the corpse
    // is gone, where a plain pointer would dangle.
    Ref<GameObject> corpse = big->gameObject();
    big->Death();
    // One frame, five flashes of 2.5 x three physics steps, then one second.
    const float gone = kDt + 5 * 2.5f * 3 * Time::fixedDeltaTime() + 1;
    // The two steps bracket the expected moment: the corpse is still there 0.1 seconds before it
    // and gone 0.1 seconds after it. With a physics step of 0.02 seconds, for example, the flashes
    // alone would take 0.75 seconds.
    StepSeconds(gone - 0.1f);
    EXPECT_TRUE(corpse);
    StepSeconds(0.2f);
    EXPECT_FALSE(corpse);
}

TEST_F(WormTest, DismemberedCreatureSkipsTheFlashAndGoesAfterSixSeconds) {
    Worm* worm = MakeWorm(MakeNodeRoot("Node", kLine, Vector3(0, 0, 20)), PathNodeMoveType::Loop);
    Step();
    Ref<GameObject> corpse = worm->gameObject();
    // The first child is the Body object that MakeWorm creates before anything else under the
    // creature.
    GameObject* body = worm->transform()->GetChild(0)->gameObject();
    worm->Death(true);
    EXPECT_FALSE(body->activeSelf());
    // The checks fall at 5.95 and 6.05 seconds, either side of the six-second limit.
    StepSeconds(5.95f);
    EXPECT_TRUE(corpse);
    StepSeconds(0.1f);
    EXPECT_FALSE(corpse);
}

// Half a second in the view during the search finds a creature and starts the hunt; one behind
// the camera is never found.
TEST_F(WormTest, CreatureInViewForHalfASecondIsFound) {
    GameObject* rig = Spawn("Prefabs/CameraRig");
    ASSERT_NE(rig, nullptr);
    gm->cameraFollow = rig->GetComponentInChildren<CameraFollow>();
    gm->dangerouslmage = GameObject::Create("Indicator");
    Transform* cam = gm->cameraFollow->transform();
    Worm* seen = MakeWorm(MakeNodeRoot("Front", kLine, cam->position() + cam->forward() * 3), PathNodeMoveType::Loop);
    Worm* hidden = MakeWorm(MakeNodeRoot("Back", kLine, cam->position() - cam->forward() * 3), PathNodeMoveType::Loop);
    // At zero speed both creatures stay where they were put, one three units ahead of the camera
    // and the other three units behind it.
    seen->walkSpeed = hidden->walkSpeed = 0;
    gm->spiders = {seen->gameObject(), hidden->gameObject()};
    gm->gp = GamePhase::Start;

    // After 0.45 seconds it is too early, and the next 0.1 seconds must bring the discovery, so
    // the half second is checked from both sides.
    StepSeconds(0.45f);
    EXPECT_FALSE(gm->isFound);
    ASSERT_TRUE(StepUntil([&] { return gm->isFound; }, 0.1f));
    EXPECT_EQ(gm->gp, GamePhase::Play);
    EXPECT_GT(seen->foundTime, 0.5f);
    // The time in view of the hidden creature must not have grown at all, not merely stayed below
    // the limit.
    EXPECT_FLOAT_EQ(hidden->foundTime, 0);
}

// The attack runs at the spot 30 % up the screen (the world origin when the ray finds nothing),
// loses the level and jumps onto the lens, fifty times bigger, within a quarter second.
TEST_F(WormTest, AttackEndsOnTheCameraFaceNode) {
    GameObject* rig = Spawn("Prefabs/CameraRig");
    ASSERT_NE(rig, nullptr);
    gm->cameraFollow = rig->GetComponentInChildren<CameraFollow>();
    ASSERT_TRUE(gm->cameraFollow && gm->cameraFollow->faceNode);
    GameObject* node = MakeNodeRoot("Node", kLine, Vector3(0.2f, 0, 0.2f));
    GameObject* spider = gm->wormManager->SpiderPrefab();
    // Passing false keeps the local position and scale of the spider, so it lands relative to the
    // node and not at its former place in the world.
    spider->transform()->SetParent(node->transform(), false);
    Worm* worm = spider->GetComponent<Worm>();
    // The spider is now a child of the node itself, so it is skipped; otherwise it would be one of
    // its own targets.
    for (Transform* c : node->transform()->children())
        if (c != spider->transform()) worm->path.emplace_back(c->gameObject());
    worm->endTime = 0.1f;
    // The size is taken before the attack, because the jump changes the scale that it is computed
    // from.
    const float size = 50 * spider->transform()->localScale().x;

    ASSERT_TRUE(StepUntil([&] { return worm->wormState == WormState::Attack; }, 1));
    EXPECT_EQ(gm->cameraFollow->cameraState, CameraState::Nothing);
    // The 0.4 seconds leave room for the run and the jump to finish before the final position is
    // checked.
    StepSeconds(0.4f);
    EXPECT_EQ(gm->gp, GamePhase::GameOver);
    Transform* face = gm->cameraFollow->faceNode.get();
    // In the local space of the face node the result does not depend on where the camera stands.
    // The spider may land up to 0.3 sideways and 0.2 up or down, but must lie on the plane of the
    // node.
    Vector3 local = face->InverseTransformPoint(spider->transform()->position());
    EXPECT_LE(std::abs(local.x), 0.3f + 1e-3f);
    EXPECT_LE(std::abs(local.y), 0.2f + 1e-3f);
    EXPECT_NEAR(local.z, 0, 1e-3f);
    EXPECT_NEAR(spider->transform()->localScale().x, size, 1e-2f);
    // With the animator off and the body kinematic, neither animation nor physics moves the spider
    // from the lens.
    EXPECT_FALSE(spider->GetComponent<Animator>()->enabled());
    EXPECT_TRUE(spider->GetComponent<Rigidbody>()->isKinematic());
}

}  // namespace
}  // namespace sk::test
