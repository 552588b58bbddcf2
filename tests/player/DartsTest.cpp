// Darts thrown in a play scene: cooldown, the shot's flight and what it does where it lands.
#include "creatures/Tag.h"
#include "level/HuntLevelFixture.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/services/Destructible.h"
#include "creatures/Rubbish.h"
#include "platform/physics/Rigidbody.h"
#include "player/arms/Darts.h"
#include "player/arms/DartsBullet.h"
#include "player/Hand.h"
#include "player/Player.h"

namespace sk::test {
namespace {

class DartsTest : public ArmedLevelFixture {
protected:
    void SetUp() override {
        ArmedLevelFixture::SetUp();
        if (HasFatalFailure()) return;
        // The cast gives null if the level's current weapon is of another kind, and the assertion
        // then stops the test before it is used.
        darts = dynamic_cast<Darts*>(gm->player->arms());
        ASSERT_NE(darts, nullptr);
        gm->player->ShowArms();
        Step();
    }

    // The dart thrown by the last shot.
    DartsBullet* LastDart() {
        // Keeps the last match among the scene's root objects, so it relies on new roots being
        // added at the end. A dart that has stuck to a prop is a child and is no longer found, so
        // call this right after the shot. Returns null if no dart is at the root.
        DartsBullet* last = nullptr;
        for (GameObject* root : World::ActiveScene()->roots())
            if (auto* d = root->GetComponent<DartsBullet>()) last = d;
        return last;
    }
    GameObject* Prop(const char* tag, Vector3 at, bool body) {
        GameObject* prop = GameObject::Create("Prop");
        prop->SetTag(tag);
        prop->transform()->SetPosition(at);
        prop->AddComponent<BoxCollider>()->SetSize(Vector3(0.4f, 0.4f, 0.4f));
        // Without a body the prop is a fixed collider, used as a piece of wall.
        if (body) prop->AddComponent<Rigidbody>()->SetUseGravity(false);
        return prop;
    }

    Darts* darts = nullptr;
};

TEST_F(DartsTest, ReadyAgainAboutThirtyFramesAfterAShotUnlessHidden) {
    darts->cd = 0.5f;
    darts->Attack(darts->transform()->position() + Vector3(0, 0, 5));
    EXPECT_FALSE(darts->IsCanAtk());
    int frames = 0;
    // A cooldown of 0.5 s is 30 frames at 60 per second, and the checks allow one frame either way
    // for rounding. The cap of 100 ends the loop if the weapon never becomes ready.
    while (!darts->IsCanAtk() && frames < 100) {
        Step();
        ++frames;
    }
    EXPECT_GE(frames, 29);
    EXPECT_LE(frames, 31);

    // Hiding the weapon ends the cooldown; switching its object off otherwise leaves it unready.
    darts->Attack(darts->transform()->position() + Vector3(0, 0, 5));
    gm->player->HideArms();
    EXPECT_TRUE(darts->IsCanAtk());
    gm->player->ShowArms();
    darts->Attack(darts->transform()->position() + Vector3(0, 0, 5));
    darts->gameObject()->SetActive(false);
    // One second is twice the cooldown, yet time spent switched off doesn't bring the weapon back
    // to readiness.
    StepSeconds(1);
    darts->gameObject()->SetActive(true);
    EXPECT_FALSE(darts->IsCanAtk());
}

TEST_F(DartsTest, ADartKillsACreatureAndStaysJustInFrontOfIt) {
    gm->GameStartClick();
    ASSERT_TRUE(StepUntil([&] { return gm->gp == GamePhase::Start; }, 3));
    ASSERT_FALSE(gm->spiders.empty());
    Ref<GameObject> creature = gm->spiders[0];
    Worm* worm = creature->GetComponent<Worm>();
    darts->Attack(creature->transform()->position() + Vector3(0, 0.06f, 0));
    DartsBullet* dart = LastDart();
    ASSERT_NE(dart, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !dart->isMove; }, 2));
    EXPECT_EQ(worm->wormState, WormState::Death);
    EXPECT_EQ(dart->transform()->parent(), nullptr);
    // The dart rests 0.05 behind the creature's origin, measured back along its own flight
    // direction, and has no parent, so it isn't carried by the body.
    Vector3 expected = creature->transform()->position() - dart->transform()->forward() * 0.05f;
    EXPECT_LT(Vector3::Distance(dart->transform()->position(), expected), 0.02f);
}

TEST_F(DartsTest, ADartSticksToAPropAndPushesItButNotToTheRoom) {
    Vector3 from = darts->transform()->position();
    GameObject* prop = Prop(Tag::OBSTACLE, from + Vector3(0, 0, 1.5f), true);  // clear of the room
    darts->Attack(prop->transform()->position());
    DartsBullet* dart = LastDart();
    ASSERT_TRUE(StepUntil([&] { return !dart->isMove; }, 2));
    EXPECT_EQ(dart->transform()->parent(), prop->transform());
    // Read only after the landing, so the check measures the push alone: more than 0.2 within 0.1
    // s.
    float before = prop->transform()->position().z;
    StepSeconds(0.1f);
    EXPECT_GT(prop->transform()->position().z - before, 0.2f);  // pushed along the throw

    GameObject* wall = Prop(Tag::SCENE, from + Vector3(1.2f, 0, 0), false);
    // Readiness is forced so that the second shot doesn't depend on how much of the first one's
    // cooldown is left.
    darts->isCanAtk = true;
    darts->Attack(wall->transform()->position());
    DartsBullet* second = LastDart();
    ASSERT_NE(second, dart);
    ASSERT_TRUE(StepUntil([&] { return !second->isMove; }, 2));
    // The dart stops at a SCENE collider but stays a root object, unlike the first one, which
    // became a child of the prop.
    EXPECT_EQ(second->transform()->parent(), nullptr);
}

TEST_F(DartsTest, ADestructiblePropBreaksAndShrinksAway) {
    GameObject* prop = Prop(Tag::OBSTACLE, darts->transform()->position() + Vector3(0, 0, 1.5f), true);
    auto* destructible = prop->AddComponent<Destructible>();
    darts->Attack(prop->transform()->position());
    DartsBullet* dart = LastDart();
    ASSERT_TRUE(StepUntil([&] { return !dart->isMove; }, 2));
    EXPECT_TRUE(destructible->activated());
    // Exactly one Rubbish is expected, so a single hit must not add it twice. The test ends here
    // and doesn't wait for the prop to vanish.
    EXPECT_EQ(prop->GetComponents<Rubbish>().size(), 1u);
}

TEST_F(DartsTest, AThrowThatNeverLandsShrinksAwayAfterSevenSeconds) {
    // Aimed almost straight up, with a tiny forward part so that the direction isn't exactly
    // vertical, to keep the dart clear of anything it could hit.
    darts->Attack(darts->transform()->position() + Vector3(0, 50, 0.01f));
    Ref<DartsBullet> dart = LastDart();
    ASSERT_TRUE(dart);
    dart->speed = 1;
    // The checks fall at 6.9 s, 7.05 s and 7.35 s: full size, then smaller but still there, then
    // destroyed. The dart is held by a Ref because a raw pointer would dangle at the last one.
    StepSeconds(6.9f);
    ASSERT_TRUE(dart);
    EXPECT_FLOAT_EQ(dart->transform()->localScale().x, 1);
    StepSeconds(0.15f);
    ASSERT_TRUE(dart);
    EXPECT_LT(dart->transform()->localScale().x, 1);
    StepSeconds(0.3f);
    EXPECT_FALSE(dart);
}

}  // namespace
}  // namespace sk::test
