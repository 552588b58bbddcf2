// The remote bomb: throws, the remote, the blast on creatures and props.
#include "creatures/Rubbish.h"
#include "creatures/Tag.h"
#include "platform/input/KeyCode.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Destructible.h"
#include "player/ArsenalFixture.h"
#include "player/arms/Boomb.h"
#include "player/arms/BoombBullet.h"

namespace sk::test {
namespace {

// Each test starts with the remote bomb in the hand. Boomb::boombBullets is the static list of
// thrown bombs not yet set off, so the tests read it to tell a throw (the list grows) from a
// detonation (it empties).
class BoombTest : public ArsenalFixture {
protected:
    void SetUp() override {
        ArsenalFixture::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // lines below would run on a level that was never built.
        if (HasFatalFailure()) return;
        // The list is static and outlives a test: a bomb left in it by an earlier test would spoil
        // the size checks here.
        Boomb::boombBullets.clear();
        bomb = Hold<Boomb>("RemoteBomb");
        ASSERT_NE(bomb, nullptr);
    }

    // Throws a bomb at the point and waits for it to land.
    Ref<BoombBullet> Throw(Vector3 at) {
        bomb->Attack(at);
        if (Boomb::boombBullets.empty()) return {};
        Ref<BoombBullet> thrown = Boomb::boombBullets.back();
        // The wait also ends when the bomb is destroyed in flight, which turns the Ref false. The
        // result is not checked, so after 3 seconds a bomb still moving is returned as it is.
        StepUntil([&] { return !thrown || !thrown->isMove; }, 3);
        return thrown;
    }

    // A 0.3 cube with gravity off: it hangs where it is put, so any later movement comes from a
    // push and not from a fall.
    GameObject* Prop(const char* tag, Vector3 at) {
        GameObject* prop = GameObject::Create("Prop");
        prop->SetTag(tag);
        prop->transform()->SetPosition(at);
        prop->AddComponent<BoxCollider>()->SetSize(Vector3(0.3f, 0.3f, 0.3f));
        prop->AddComponent<Rigidbody>()->SetUseGravity(false);
        return prop;
    }

    Boomb* bomb = nullptr;
};

TEST_F(BoombTest, TwoBombsGoOffTogetherAFuseAfterOneCommand) {
    Ref<BoombBullet> left = Throw(Vector3(-1.5f, 0, 3)), right = Throw(Vector3(1.5f, 0, 3));
    ASSERT_TRUE(left && right);
    ASSERT_FALSE(left->isMove || right->isMove);
    ASSERT_EQ(Boomb::boombBullets.size(), 2u);
    // Set by hand, so that the check for Ready below proves that the command changed it.
    bomb->boombState = BoombState::Detonate;

    bomb->DetonateBoomb();
    // The list empties at the command, while the bombs themselves last until the fuse ends. Refs
    // taken earlier are the way to follow them from here: present after 0.1 s, gone after 0.3 s.
    EXPECT_TRUE(Boomb::boombBullets.empty());
    EXPECT_EQ(bomb->boombState, BoombState::Ready);
    StepSeconds(0.1f);
    EXPECT_TRUE(left->gameObject()->activeSelf() && right->gameObject()->activeSelf());  // the fuse burns
    StepSeconds(0.2f);
    EXPECT_FALSE(left);
    EXPECT_FALSE(right);
}

TEST_F(BoombTest, ABombThrownAtACreatureKillsItBeforeAnyDetonation) {
    StartWave();
    Ref<GameObject> creature = gm->spiders[0];
    Ref<BoombBullet> thrown = Throw(creature->transform()->position() + Vector3(0, 0.04f, 0));
    ASSERT_TRUE(thrown);
    EXPECT_TRUE(Dead(creature.get()));
    EXPECT_EQ(Boomb::boombBullets.size(), 1u);  // still waiting for the remote
}

TEST_F(BoombTest, TheBlastKillsWithinItsRadiusAndDropsWallCreaturesWithinDistanceWall) {
    // Replaces the level that SetUp started with one of three creatures. The player and weapons
    // are new too, so the arms are set up and the bomb looked up again before any throw.
    UseRegion(FloorRegion(3));
    gm = StartLevel();
    ASSERT_NE(gm, nullptr);
    gm->player->InitArms();
    bomb = Hold<Boomb>("RemoteBomb");
    StartWave();
    ASSERT_EQ(gm->spiders.size(), 3u);
    Ref<GameObject> near = gm->spiders[0], onWall = gm->spiders[1], far = gm->spiders[2];
    Ref<BoombBullet> thrown = Throw(Vector3(-1.5f, 0, 3.5f));
    ASSERT_TRUE(thrown);
    Vector3 centre = thrown->transform()->position();
    // The distances below are chosen around this value: 0.9 is close enough to kill, 1.2 lies
    // within 1.5 and only drops the wall creature, and 2.0 is out of reach of both.
    thrown->distanceWall = 1.5f;
    auto place = [&] {  // the creatures keep walking during the fuse
        near->transform()->SetPosition(centre + Vector3(0.9f, 0, 0));
        onWall->transform()->SetPosition(centre + Vector3(0, 0, 1.2f));
        far->transform()->SetPosition(centre + Vector3(2.0f, 0, 0));
    };
    place();
    // Only this mark makes it a wall creature; it came from a floor region like the others.
    onWall->GetComponent<Worm>()->pathNodeType = PathNodeType::Wall;
    bomb->DetonateBoomb();
    // Twenty frames of 1/60 s are about 0.33 s, longer than the fuse. Placing before each step
    // keeps the distances right in whichever frame the blast comes.
    for (int i = 0; i < 20; ++i) {
        place();
        Step();
    }
    EXPECT_TRUE(Dead(near.get()));
    EXPECT_FALSE(Dead(onWall.get()));
    EXPECT_EQ(onWall->GetComponent<Worm>()->pathNodeType, PathNodeType::Plane);  // dropped to the floor
    EXPECT_FALSE(Dead(far.get()));
}

TEST_F(BoombTest, ObstaclesInTheBlastArePushedBrokenAndShrinkAwayAnUntaggedPropIsLeftAlone) {
    Ref<BoombBullet> thrown = Throw(Vector3(0, 0, 3));
    ASSERT_TRUE(thrown);
    Vector3 centre = thrown->transform()->position();
    GameObject* box = Prop(Tag::OBSTACLE, centre + Vector3(0.5f, 0.2f, 0));
    GameObject* breakable = Prop(Tag::OBSTACLE, centre + Vector3(0, 0.2f, 0.6f));
    auto* destructible = breakable->AddComponent<Destructible>();
    GameObject* untagged = Prop("Untagged", centre + Vector3(-0.5f, 0.2f, -0.3f));
    // The raw pointer must not be used once the prop is destroyed; the Ref turns false instead and
    // can still be asked at the end.
    Ref<GameObject> boxLeft = box;
    Vector3 before = box->transform()->position();
    bomb->DetonateBoomb();
    StepSeconds(0.5f);
    EXPECT_GT(box->transform()->position().x - before.x, 0.05f);  // away from the bomb
    // Exactly one: a blast that added the component twice to the same prop would fail here.
    EXPECT_EQ(box->GetComponents<Rubbish>().size(), 1u);
    EXPECT_TRUE(destructible->activated());
    EXPECT_EQ(breakable->GetComponents<Rubbish>().size(), 1u);
    EXPECT_TRUE(untagged->GetComponents<Rubbish>().empty());
    StepSeconds(7);
    EXPECT_FALSE(boxLeft);  // shrunk away
}

TEST_F(BoombTest, TheSpaceKeySetsTheBombsOffInAnyPhase) {
    // Before the level has even started.
    ASSERT_EQ(gm->gp, GamePhase::Prepare);
    Ref<BoombBullet> thrown = Throw(Vector3(0, 0, 3));
    ASSERT_TRUE(thrown);
    bomb->boombState = BoombState::Detonate;
    input->KeyDown(KeyCode::Space);
    Step();
    input->KeyUp(KeyCode::Space);
    EXPECT_EQ(bomb->boombState, BoombState::Ready);
    StepSeconds(0.3f);
    EXPECT_FALSE(thrown);
}

TEST_F(BoombTest, ATapOnTheDetonatorSetsOffAndThrowsNothing) {
    Ref<BoombBullet> thrown = Throw(Vector3(0, 0, 3));
    ASSERT_TRUE(thrown);
    ASSERT_TRUE(bomb->boombButton && bomb->boombButton->activeInHierarchy());
    Vector3 s = Camera::main()->WorldToScreenPoint(bomb->boombButton->transform()->position());
    // Set to Walk before the tap, so the state left by the throw plays no part.
    gm->player->playerState = PlayerState::Walk;
    gm->player->ControlStart(Vector2(s.x, s.y));
    EXPECT_TRUE(Boomb::boombBullets.empty());
    StepSeconds(0.5f);
    EXPECT_FALSE(thrown);
    // Looks through the scene's root objects, not the list, so a bomb that was thrown but never
    // listed would show up too.
    EXPECT_TRUE(Roots<BoombBullet>().empty());
}

// A tap that misses the detonator presses the remote and sets nothing off: the remote stays in
// the hand (a new bomb there could never be thrown), and the detonator still works after it.
TEST_F(BoombTest, AStrayTapKeepsTheRemoteAndTheCycleGoesOn) {
    Player* player = gm->player.get();
    Vector3 floor = Camera::main()->WorldToScreenPoint(Vector3(0, 0, 3));
    auto tap = [&](Vector3 s) {
        player->playerState = PlayerState::Walk;
        player->ControlStart(Vector2(s.x, s.y));
        StepSeconds(0.8f);
    };
    tap(floor);
    ASSERT_EQ(Boomb::boombBullets.size(), 1u);
    ASSERT_EQ(bomb->boombState, BoombState::Detonate);
    // The offset is in screen pixels: 40 to the side of the first tap, a point that is not on the
    // detonator.
    tap(floor + Vector3(40, 0, 0));
    EXPECT_EQ(bomb->boombState, BoombState::Detonate);
    EXPECT_TRUE(bomb->remoteControl->activeSelf());
    EXPECT_FALSE(bomb->boomb->activeSelf());
    EXPECT_EQ(Boomb::boombBullets.size(), 1u);

    // Projected at the moment of the tap, from where the button is now.
    tap(Camera::main()->WorldToScreenPoint(bomb->boombButton->transform()->position()));
    EXPECT_TRUE(Boomb::boombBullets.empty());
    EXPECT_EQ(bomb->boombState, BoombState::Ready);
    EXPECT_TRUE(bomb->boomb->activeSelf());
    StepSeconds(1);
    tap(floor);
    EXPECT_EQ(Boomb::boombBullets.size(), 1u);  // a new bomb is thrown
}

// The joystick scheme has no detonator to tap: with the remote in hand, the lift presses it, and
// the weapon never locks after a throw.
TEST_F(BoombTest, TheJoystickSchemeThrowsSetsOffAndThrowsAgain) {
    Player* player = gm->player.get();
    player->moveType = MoveType::Rocker;
    if (player->collimator) {
        // The collimator lives in screen coordinates, so the floor point is projected first and
        // its depth dropped.
        Vector3 s = Camera::main()->WorldToScreenPoint(Vector3(0, 0, 3));
        player->collimator->transform()->SetPosition(Vector3(s.x, s.y, 0));
    }
    // The finger stays at one spot away from the aim; the same press throws or sets off depending
    // only on the weapon's state.
    Vector2 finger(100, 100);
    auto press = [&] {
        player->ControlStart(finger);
        Step();
        player->ControlEnd(finger);
        StepSeconds(1.5f);
    };
    press();
    ASSERT_EQ(Boomb::boombBullets.size(), 1u);
    // Taken before the second press, which removes the bomb from the list.
    Ref<BoombBullet> first = Boomb::boombBullets.front();
    press();
    EXPECT_FALSE(first);  // set off
    EXPECT_EQ(bomb->boombState, BoombState::Ready);
    press();
    EXPECT_EQ(Boomb::boombBullets.size(), 1u);  // and the next bomb is thrown
}

}  // namespace
}  // namespace sk::test
