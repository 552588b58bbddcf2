// The search and the wave changes of the level controller, case by case.
#include <algorithm>

#include "creatures/FollowSpider.h"
#include "creatures/Layer.h"
#include "creatures/SpiderPath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Outline.h"
#include "platform/render/RendererComponent.h"
#include "level/HuntLevelFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/Player.h"

namespace sk::test {
namespace {

using GameManagerSearchTest = HuntLevelFixture;

// Calls ControlMove directly with a chosen previous point, so each case is exactly one move event
// and does not depend on the input queue or on frame time.
TEST_F(GameManagerSearchTest, DragTurnsTheViewWithinItsLimits) {
    UseRegion(FloorRegion(1));
    GameManager* gm = StartLevel();
    ASSERT_NE(gm, nullptr);
    gm->gp = GamePhase::Start;
    Transform* camera = gm->cameraFollow->transform();
    Transform* yaw = gm->cameraFollow->cameraParent;
    // With the root unturned, the world yaw read below can be compared with the local yaw set for
    // each case.
    gm->cameraFollow->cameraRoot->SetRotation(Quaternion::identity);

    struct Case {
        const char* what;
        float pitch, turn;   // starting pitch (local x) and yaw of the yaw node
        Vector2 from, to;    // one move event
        bool pitchMoves, yawMoves;
    };
    // A pitch of 320 is the same as -40, that is 40 degrees up. At a limit only the direction
    // leading further out is refused: dragging down would raise the view beyond 40 and does
    // nothing, dragging up brings it back. The same holds for the yaw at 61 with left and right.
    const Case cases[] = {
        {"a 400 pixel jump re-anchors", 10, 0, {360, 640}, {360, 1040}, false, false},
        {"40 up, dragging down", 320, 0, {360, 640}, {360, 600}, false, false},
        {"40 up, dragging up", 320, 0, {360, 640}, {360, 680}, true, false},
        {"61 right, dragging left", 0, 61, {360, 640}, {320, 640}, false, false},
        {"61 right, dragging right", 0, 61, {360, 640}, {400, 640}, false, true},
    };
    for (const Case& c : cases) {
        camera->SetLocalEulerAngles(Vector3(c.pitch, 0, 0));
        yaw->SetLocalEulerAngles(Vector3(0, c.turn, 0));
        gm->lastMouseClickPos = c.from;
        gm->ControlMove(c.to);
        // DeltaAngle takes the shortest way round, so a reading of 359.99 against 0 does not count
        // as a turn.
        EXPECT_EQ(Mathf::Abs(Mathf::DeltaAngle(camera->localEulerAngles().x, c.pitch)) > 0.1f, c.pitchMoves) << c.what;
        EXPECT_EQ(Mathf::Abs(Mathf::DeltaAngle(yaw->eulerAngles().y, c.turn)) > 0.1f, c.yawMoves) << c.what;
    }

    // After the jump, small moves turn the view again.
    camera->SetLocalEulerAngles(Vector3(10, 0, 0));
    gm->lastMouseClickPos = Vector2(360, 640);
    gm->ControlMove(Vector2(360, 1040));
    // The jump moved the anchor to y 1040 without turning the view, so this is an ordinary 20
    // pixel drag, and it tilts the camera down from 10.
    gm->ControlMove(Vector2(360, 1060));
    EXPECT_GT(camera->localEulerAngles().x, 10.1f);
}

TEST_F(GameManagerSearchTest, IndicatorPointsAtATargetOutOfViewButNotBehind) {
    UseRegion(FloorRegion(1));
    GameManager* gm = StartLevel();
    ASSERT_NE(gm, nullptr);
    Transform* cam = Camera::main()->transform();
    gm->dangerouslmage->SetActive(true);
    auto* rect = gm->dangerouslmage->GetComponent<RectTransform>();
    std::vector<Image*> images = gm->dangerouslmage->GetComponentsInChildren<Image>();
    ASSERT_GE(images.size(), 2u);
    // The arrow is reached by position in the hierarchy, the first child of the first child, so
    // rearranging the indicator's nodes breaks this lookup.
    Transform* arrow = gm->dangerouslmage->transform()->GetChild(0)->GetChild(0);

    // Far to the left, in front.
    gm->spider->transform()->SetPosition(cam->position() + cam->forward() * 2 - cam->right() * 6);
    gm->UpdateDangerousImage();
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 80);
    EXPECT_NEAR(arrow->localEulerAngles().z, 90, 1e-3f);
    EXPECT_EQ(images[0]->color.a, 1);
    EXPECT_EQ(images[1]->color.a, 1);

    // Behind the camera, and then in view: hidden.
    for (Vector3 at : {cam->position() - cam->forward() * 3, cam->position() + cam->forward() * 3}) {
        gm->spider->transform()->SetPosition(at);
        gm->UpdateDangerousImage();
        EXPECT_EQ(images[0]->color.a, 0);
        EXPECT_EQ(images[1]->color.a, 0);
    }
}

TEST_F(GameManagerSearchTest, WhenOneOfTwoDiesTheOtherBecomesTheTargetHalfASecondLater) {
    UseRegion(FloorRegion(2));
    GameManager* gm = StartSearch();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(StepUntil([&] { return gm->gp == GamePhase::Play; }, 5));  // both in view
    ASSERT_EQ(gm->spiders.size(), 2u);
    // Both creatures are held here, so the comparisons below do not depend on what a death does to
    // the list.
    Ref<GameObject> first = gm->spiders[0], second = gm->spiders[1];
    ASSERT_EQ(gm->spider.get(), first.get());

    first->GetComponent<Worm>()->Death();
    // 0.4 and then 0.6 seconds after the death enclose the half second: the dead creature is still
    // the target at the first check and no longer at the second.
    StepSeconds(0.4f);
    EXPECT_EQ(gm->spider.get(), first.get());
    StepSeconds(0.2f);
    EXPECT_EQ(gm->spider.get(), second.get());
    // The target point keeps its own reference to the creature, which has to change together with
    // the manager's.
    EXPECT_EQ(gm->targetPoint->spider.get(), second.get());
    EXPECT_EQ(gm->gp, GamePhase::Play);
}

// A weapon that can fire at once kills the creature while the found routine is still handing the
// camera over: the rest of that hand-over must not take the camera off its travel.
TEST_F(GameManagerSearchTest, ACreatureKilledRightAfterItIsFoundLetsTheCameraTravelToTheNextWave) {
    UseRegion(FloorRegion(1, false, 2));
    GameManager* gm = StartSearch();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(StepUntil([&] { return gm->gp == GamePhase::Play; }, 20));
    // At the moment Play begins the follow speeds stand at three and five times their normal
    // values. Dividing gives the normal ones, which must be back when the travel has ended; a
    // hand-over that ran on after the death would leave them raised.
    float followSpeed = gm->cameraFollow->followSpeed / 3;
    float followSpeedPostion = gm->cameraFollow->followSpeedPostion / 5;
    gm->spiders[0]->GetComponent<Worm>()->Death();

    ASSERT_TRUE(StepUntil([&] { return gm->gp == GamePhase::Start; }, 30)) << "the travel never ends";
    // Index 1 is the second wave's viewpoint, where the camera has to be when the search starts
    // again.
    Vector3 view = gm->region->cameraPos[1]->transform()->position();
    EXPECT_LT(Vector3::Distance(gm->cameraFollow->transform()->position(), view), 0.15f);
    ASSERT_EQ(gm->spiders.size(), 1u);
    EXPECT_FLOAT_EQ(gm->cameraFollow->followSpeed, followSpeed);
    EXPECT_FLOAT_EQ(gm->cameraFollow->followSpeedPostion, followSpeedPostion);

    ASSERT_TRUE(StepUntil([&] { return gm->gp == GamePhase::Play; }, 20)) << "the next wave is hunted";
}

TEST_F(GameManagerSearchTest, LastDeathWinsAtOnceAtTheFirstViewpointElseASecondLater) {
    for (int waves : {1, 2}) {
        UseRegion(FloorRegion(1, false, waves));
        GameManager* gm = StartSearch();
        ASSERT_NE(gm, nullptr);
        for (int w = 0; w < waves; ++w) {
            ASSERT_TRUE(StepUntil([&] { return gm->gp == GamePhase::Play; }, 20)) << waves;
            StepSeconds(0.7f);  // the hand-over ends before the weapon can fire
            gm->spiders[0]->GetComponent<Worm>()->Death();
            if (w + 1 < waves) {
                // The next wave can be hunted only after the camera's travel, which ends when the
                // phase is back at Start.
                ASSERT_TRUE(StepUntil([&] { return gm->gp == GamePhase::Start; }, 20));
            }
        }
        Step();
        // With one wave the single step above is enough for the win. With two, the checks at about
        // 0.9 and 1.1 seconds enclose the one second delay.
        if (waves == 1) {
            EXPECT_EQ(gm->gp, GamePhase::GameOver);
        } else {
            EXPECT_NE(gm->gp, GamePhase::GameOver);
            StepSeconds(0.9f);
            EXPECT_NE(gm->gp, GamePhase::GameOver);
            StepSeconds(0.2f);
            EXPECT_EQ(gm->gp, GamePhase::GameOver);
        }
    }
}

TEST_F(GameManagerSearchTest, HiddenCreatureWaveFliesToTheHidingPlaceAndWaitsForATapOnIt) {
    UseRegion(FloorRegion(1, true));
    GameManager* gm = StartLevel();
    ASSERT_NE(gm, nullptr);
    // Started by hand, not through StartSearch, because the phases on the way, CameraMove and then
    // Check, are what is tested.
    gm->GameStartClick();
    Step();
    EXPECT_EQ(gm->gp, GamePhase::CameraMove);
    ASSERT_TRUE(StepUntil([&] { return gm->gp == GamePhase::Check; }, 3));
    // On the view node's pose (the height then eases towards the rig's own, as in every state).
    Vector3 view = gm->region->transform()->Find("CupboardView")->position();
    Vector3 root = gm->cameraFollow->cameraRoot->position();
    EXPECT_LT(Vector2::Distance(Vector2(root.x, root.z), Vector2(view.x, view.z)), 1e-3f);

    // A tap on the box changes nothing; a tap on the cupboard resumes the search.
    auto screenOf = [&](const char* name) {
        Vector3 s = Camera::main()->WorldToScreenPoint(gm->region->transform()->Find(name)->position());
        return Vector2(s.x, s.y);
    };
    input->Tap(screenOf("Box"));
    StepSeconds(0.1f);
    EXPECT_EQ(gm->gp, GamePhase::Check);
    input->Tap(screenOf("Cupboard"));
    StepSeconds(0.1f);
    EXPECT_EQ(gm->gp, GamePhase::Start);
    // The tap also ends the highlight on the hiding place, and the target point now holds the
    // creature.
    EXPECT_FALSE(gm->region->transform()->Find("Cupboard")->gameObject()->GetComponent<Outline>()->enabled());
    EXPECT_EQ(gm->targetPoint->spider.get(), gm->spiders[0].get());
}

TEST_F(GameManagerSearchTest, FlightToAMovingPoseEndsOnItsLastPoseThenChecks) {
    UseRegion(FloorRegion(1));
    GameManager* gm = StartLevel();
    ASSERT_NE(gm, nullptr);
    GameObject* pose = GameObject::Create("Pose");
    pose->transform()->SetPosition(Vector3(1, 2, 3));
    // The flight is started directly as a coroutine here, without GameStartClick, so the camera's
    // state is set by hand first.
    gm->cameraFollow->cameraState = CameraState::Nothing;
    gm->StartCoroutine(gm->cameraFollow->GoToPositionAndRotation(pose->transform()));
    Step(30);
    // Moved and turned after 30 frames of flight. The rig must end at (2, 2, 2) facing 45 degrees,
    // so a flight that read the pose only once at its start would finish at (1, 2, 3) and fail.
    pose->transform()->SetPositionAndRotation(Vector3(2, 2, 2), Quaternion::Euler(0, 45, 0));
    ASSERT_TRUE(StepUntil([&] { return gm->gp == GamePhase::Check; }, 2));
    EXPECT_LT(Vector3::Distance(gm->cameraFollow->cameraRoot->position(), Vector3(2, 2, 2)), 1e-4f);
    EXPECT_TRUE(gm->cameraFollow->cameraRoot->rotation() == Quaternion::Euler(0, 45, 0));
}

TEST_F(GameManagerSearchTest, FlightToAPoseDestroyedMidwayStillEndsInCheck) {
    UseRegion(FloorRegion(1, true));
    GameManager* gm = StartLevel();
    ASSERT_NE(gm, nullptr);
    gm->GameStartClick();
    Step();
    ASSERT_EQ(gm->gp, GamePhase::CameraMove);
    Transform* view = gm->region->transform()->Find("CupboardView");
    ASSERT_NE(view, nullptr);
    Step(20);
    // Copied before the node is destroyed, since the pointer must not be used afterwards. The
    // flight is expected to finish on this last known place.
    Vector3 last = view->position();
    Destroy(view->gameObject());
    ASSERT_TRUE(StepUntil([&] { return gm->gp == GamePhase::Check; }, 3)) << "not left in CameraMove";
    Vector3 root = gm->cameraFollow->cameraRoot->position();
    EXPECT_LT(Vector2::Distance(Vector2(root.x, root.z), Vector2(last.x, last.z)), 1e-3f);
}

}  // namespace
}  // namespace sk::test

namespace sk::test {
namespace {

TEST_F(GameManagerSearchTest, MouseAtTheScreenEdgesKeepsTheViewTurning) {
    UseRegion(FloorRegion(1));
    GameManager* gm = StartLevel();
    ASSERT_NE(gm, nullptr);
    // Mouse look and the keyboard are tested with the PC game type, so it is set explicitly.
    gm->gameType = GameType::PC;
    gm->gp = GamePhase::Check;  // mouse look runs; nothing creates creatures
    Transform* camera = gm->cameraFollow->transform();
    Transform* yaw = gm->cameraFollow->cameraParent;
    camera->SetLocalEulerAngles(Vector3(10, 0, 0));
    yaw->SetLocalEulerAngles(Vector3::zero);

    input->MouseMove(Vector2(2, 640));  // left edge
    Step(10);
    // Turning left from 0 reads as something like 350 in raw Euler angles; DeltaAngle makes it
    // -10, which can be compared with a negative bound.
    float turned = Mathf::DeltaAngle(0, yaw->localEulerAngles().y);
    EXPECT_LT(turned, -3);
    input->MouseMove(Vector2(360, 2));  // bottom edge: the view tilts down and no longer turns
    // One step lets the new mouse position take effect before the starting angles are read;
    // otherwise the last turn from the left edge could count against the yaw check.
    Step();
    float pitch = camera->localEulerAngles().x;
    turned = yaw->localEulerAngles().y;
    Step(10);
    EXPECT_GT(camera->localEulerAngles().x, pitch + 5);
    EXPECT_NEAR(yaw->localEulerAngles().y, turned, 1e-3f);
}

TEST_F(GameManagerSearchTest, KeyboardSlidesTheRigUntilAWallIsCloserThanTheStep) {
    UseRegion(FloorRegion(1));
    GameManager* gm = StartLevel();
    ASSERT_NE(gm, nullptr);
    gm->gameType = GameType::PC;
    Transform* root = gm->cameraFollow->cameraRoot;
    // Root, yaw node and camera are all unturned, so forward is the world's +z. Both the check on
    // z and the place of the wall rely on that.
    root->SetRotation(Quaternion::identity);
    gm->cameraFollow->transform()->SetLocalRotation(Quaternion::identity);
    gm->cameraFollow->cameraParent->SetLocalRotation(Quaternion::identity);

    input->MouseMove(Vector2(360, 640));  // away from the edges, where the mouse turns the view
    gm->gp = GamePhase::Prepare;          // no sliding outside the input phases
    input->KeyDown(KeyCode::W);
    Vector3 start = root->position();
    Step(30);
    // Compared exactly: in a phase without sliding the held key must not move the rig at all.
    EXPECT_EQ(root->position(), start);

    gm->gp = GamePhase::Check;
    Step(30);
    EXPECT_GT(root->position().z, start.z + 0.1f);

    GameObject* wall = GameObject::Create("Wall");
    // The centre is 0.6 ahead and the box is 0.1 thick, so its near face is 0.6 - 0.05 = 0.55 from
    // the camera.
    wall->transform()->SetPosition(gm->cameraFollow->transform()->position() + Vector3(0, 0, 0.6f));
    wall->AddComponent<BoxCollider>()->SetSize(Vector3(2, 2, 0.1f));
    Step(30);  // the axis is at 1 by now: a wall 0.55 away stops the move
    // The rig may still have moved during the steps before this. What counts is that 30 more with
    // the key held change nothing.
    Vector3 stopped = root->position();
    Step(30);
    EXPECT_EQ(root->position(), stopped);
    // Released so that the key does not stay held beyond this test.
    input->KeyUp(KeyCode::W);
}

TEST_F(GameManagerSearchTest, ASecondModelInTheSameFrameReplacesTheFirst) {
    UseRegion(FloorRegion(1));
    GameManager* gm = StartLevel();
    ASSERT_NE(gm, nullptr);
    Debug::Capture log;
    gm->OpenModle("Spider");
    // No frame passes between the two calls, so the second arrives before anything put off by the
    // first can have run. After one step only a single model may be left under the holder.
    gm->OpenModle("Cockroach");
    Step();
    EXPECT_TRUE(log.errors().empty());
    Transform* holder = gm->modleCamera->transform()->GetChild(0);
    ASSERT_EQ(holder->childCount(), 1);
    // The model has to be on the MODEL layer itself, not only be a child of the model camera's
    // holder.
    EXPECT_EQ(holder->GetChild(0)->gameObject()->layer(), Layer::MODEL);
    EXPECT_TRUE(gm->modleCamera->activeSelf());
}

// The found marker sits just above the creature's top as the camera sees it, not a unit above
// its feet (80-100 px off on a phone).
TEST_F(GameManagerSearchTest, TheFoundMarkerSitsJustAboveTheCreaturesTop) {
    UseRegion(FloorRegion(1));
    GameManager* gm = StartSearch();
    ASSERT_NE(gm, nullptr);
    ASSERT_EQ(gm->spiders.size(), 1u);
    GameObject* creature = gm->spiders[0].get();
    ASSERT_TRUE(DragOnto(gm, creature));
    Camera* camera = Camera::main();
    // Finds the highest point on screen of the boxes around the creature's parts. The start value
    // lies below any real screen position, so if it is still there after the loop, no renderer was
    // found.
    float top = -1e9f;
    for (RendererComponent* part : creature->GetComponentsInChildren<RendererComponent>()) {
        Bounds b = part->bounds();
        for (int i = 0; i < 8; ++i) {
            // The three bits of i choose the smaller or larger bound for each axis, which runs
            // through all eight corners: i = 5 gives max x, min y, max z. All are projected
            // because, seen at an angle, the highest corner on screen need not be the one expected
            // in the world.
            Vector3 corner(i & 1 ? b.max().x : b.min().x, i & 2 ? b.max().y : b.min().y, i & 4 ? b.max().z : b.min().z);
            top = std::max(top, camera->WorldToScreenPoint(corner).y);
        }
    }
    ASSERT_GT(top, -1e9f) << "the creature draws something";
    // Projected through the same camera as the corners, so both heights are in pixels with y
    // growing upwards.
    float marker = camera->WorldToScreenPoint(GameManager::MarkerSpot(creature, camera)).y;
    EXPECT_GT(marker, top) << "above the creature";
    // The gap scales with the screen: at a height of 1280 pixels the marker may be at most about
    // 51 above the top.
    EXPECT_LT(marker - top, 0.04f * Screen::height()) << "just above it";
}

}  // namespace
}  // namespace sk::test
