// Whole levels played through the game's own input: drag to find, tap to throw darts.
#include "creatures/FollowSpider.h"
#include "level/HuntLevelFixture.h"

namespace sk::test {
namespace {

// Two ordinary waves of one spider each; the second waits at a second viewpoint.
constexpr const char* kTwoWaves = R"({ "name": "Region_1",
  "components": [ { "type": "Region", "cameraPos": ["Region_1/View_0", "Region_1/View_1"],
                    "spiderPaths": ["Region_1/Wave_0", "Region_1/Wave_1"] } ],
  "children": [
    { "name": "Ground", "tag": "scene", "position": [0, -0.05, 0],
      "components": [ { "type": "BoxCollider", "size": [20, 0.1, 20] } ] },
    { "name": "View_0", "position": [0, 2.87, 0] },
    { "name": "View_1", "position": [0, 2.87, 1.5], "rotation": [0, -30, 0] },
    { "name": "Wave_0", "components": [ { "type": "SpiderPath", "endTime": 120, "pathNodes": ["Region_1/Wave_0/Floor"] } ],
      "children": [ { "name": "Floor", "position": [1.8, 0, 2.6],
        "components": [ { "type": "PathNode", "pathNodeType": "Plane", "spiderCount": 1, "distanceFollow": 6 } ],
        "children": [ { "name": "P0", "position": [-0.2, 0, -0.2] }, { "name": "P1", "position": [0.2, 0, -0.2] },
                      { "name": "P2", "position": [0, 0, 0.2] } ] } ] },
    { "name": "Wave_1", "components": [ { "type": "SpiderPath", "endTime": 120, "pathNodes": ["Region_1/Wave_1/Floor"] } ],
      "children": [ { "name": "Floor", "position": [-1.5, 0, 3.5],
        "components": [ { "type": "PathNode", "pathNodeType": "Plane", "spiderCount": 1, "distanceFollow": 6 } ],
        "children": [ { "name": "P0", "position": [-0.2, 0, -0.2] }, { "name": "P1", "position": [0.2, 0, -0.2] },
                      { "name": "P2", "position": [0, 0, 0.2] } ] } ] } ] })";

using HuntLevelTest = HuntLevelFixture;

// Each pass of the loop takes one wave through its phases: Start while searching, Play once
// dragging has found the creature, then Start again for the next wave or GameOver after the last.
TEST_F(HuntLevelTest, TwoWavesAreFoundByDraggingKilledByTappingAndTheLevelIsWon) {
    UseRegion(kTwoWaves);
    // Capturing begins before the level starts so that errors from loading are included. Only
    // lines that mention one of the names below fail the test.
    Debug::Capture log;
    GameManager* gm = StartSearch();
    ASSERT_NE(gm, nullptr);
    for (const std::string& line : log.errors())
        for (const char* mine : {"CameraRig", "Dart", "HuntHud", "Prefabs/Player", "TargetMarker"})
            EXPECT_EQ(line.find(mine), std::string::npos) << line;
    ASSERT_EQ(gm->gp, GamePhase::Start);

    for (int wave = 0; wave < 2; ++wave) {
        // A size of 1 on both passes means the list holds the current wave alone, so index 0 is
        // the right creature each time.
        ASSERT_EQ(gm->spiders.size(), 1u) << wave;
        Ref<GameObject> creature = gm->spiders[0];
        ASSERT_TRUE(DragOnto(gm, creature)) << wave;
        ASSERT_EQ(gm->gp, GamePhase::Play) << wave;
        StepSeconds(0.7f);  // the hand-over: shake, then the weapon shows
        ASSERT_TRUE(TapUntilDead(creature)) << wave;
        if (wave == 0) {
            ASSERT_TRUE(StepUntil([&] { return gm->gp == GamePhase::Start; }, 30));
            EXPECT_EQ(gm->region->indexView, 1);
            Vector3 view = gm->region->cameraPos[1]->transform()->position();
            // The two viewpoints are 1.5 apart, so a camera still at the first one cannot pass
            // this limit of 0.15.
            EXPECT_LT(Vector3::Distance(gm->cameraFollow->transform()->position(), view), 0.15f);
        }
    }
    ASSERT_TRUE(StepUntil([&] { return gm->gp == GamePhase::GameOver; }, 5));
    // GameOver is also the phase after a loss; the pending Victory call is what tells a win apart.
    EXPECT_TRUE(gm->IsInvoking(gm, &GameManager::Victory));
}

// A dart throws the creature it kills; the camera's target point stays where the creature died
// until the next one is targeted, instead of chasing the body out of the room.
TEST_F(HuntLevelTest, TheTargetPointStaysWhereTheCreatureDied) {
    // Two creatures are needed: with the second alive, the first death leaves the phase at Play,
    // as checked below, and does not end the wave.
    UseRegion(FloorRegion(2));
    GameManager* gm = StartSearch();
    ASSERT_NE(gm, nullptr);
    Ref<GameObject> creature = gm->spiders[0];
    ASSERT_TRUE(DragOnto(gm, creature));
    StepSeconds(0.7f);
    Ref<Worm> worm = creature->GetComponent<Worm>();
    // TapUntilDead would not do here, because it steps a fixed 0.5 s after each tap and could run
    // well past the death. Waiting on the worm's state stops close to the moment it dies, so the
    // positions below are taken before the body has flown far.
    for (int shot = 0; shot < 20 && worm->wormState != WormState::Death; ++shot) {
        Vector3 s = Camera::main()->WorldToScreenPoint(creature->transform()->position() + Vector3(0, 0.06f, 0));
        input->Tap(Vector2(s.x, s.y));
        StepUntil([&] { return worm->wormState == WormState::Death; }, 0.5f);
    }
    ASSERT_EQ(worm->wormState, WormState::Death);
    ASSERT_EQ(gm->targetPoint->spider.get(), creature.get());
    // Both starting positions are recorded together, so the two distances below cover the same
    // stretch of time.
    Vector3 body = creature->transform()->position(), point = gm->targetPoint->transform()->position();

    StepSeconds(0.4f);  // the other creature becomes the target at 0.5 s
    ASSERT_EQ(gm->gp, GamePhase::Play);
    // This guards the next check: if the body had hardly moved, a target point that followed it
    // could also pass. With the body more than 0.2 away, staying within 0.01 shows that the point
    // did not follow.
    ASSERT_GT(Vector3::Distance(creature->transform()->position(), body), 0.2f) << "the dart throws the body";
    EXPECT_LT(Vector3::Distance(gm->targetPoint->transform()->position(), point), 0.01f);
}

}  // namespace
}  // namespace sk::test
