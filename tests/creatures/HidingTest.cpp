/*
 * Exercises a hiding place that fills its spots with creatures, a hidden creature's life from
 * waiting to death, and a view check with its angle helper. Each test builds a small scene by
 * hand, drives it by direct calls or by Step, and reads the outcome from public fields or captured
 * log text. The first two tests depend on gm->hiddenSpider, which SetUp loads before either of
 * them runs.
 */
#include "creatures/CheckView.h"
#include "creatures/ConcealPlace.h"
#include "creatures/HiddenSpider.h"
#include "creatures/CreatureFixture.h"
#include "platform/core/Debug.h"

namespace sk::test {
namespace {

class HidingTest : public CreatureFixture {
protected:
    void SetUp() override {
        CreatureFixture::SetUp();
        gm->hiddenSpider = Resources::LoadPrefab("ModelPrefab/Worm/HiddenSpider");
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs with a
        // null prefab.
        ASSERT_TRUE(gm->hiddenSpider);
    }
};

TEST_F(HidingTest, EachSpotTakesOneHiddenCreatureThenTheEndIsLogged) {
    GameObject* obj = GameObject::Create("Wardrobe");
    auto* place = obj->AddComponent<ConcealPlace>();
    GameObject* spot0 = GameObject::Create("Spot0", obj->transform());
    GameObject* spot1 = GameObject::Create("Spot1", obj->transform());
    // The second spot gets a pose unlike the default one, so the checks below fail for a creature
    // left at the origin or unrotated.
    spot1->transform()->SetPosition(Vector3(1, 0.5f, 2));
    spot1->transform()->SetEulerAngles(Vector3(0, 90, 0));
    place->place = {spot0, spot1};
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a->transform());
    place->nodePath = {a, b};

    GameObject* first = place->CreateHiddenSpider();
    GameObject* second = place->CreateHiddenSpider();
    // Opened after the two successful calls, so the message must come from the third, which finds
    // no free spot.
    Debug::Capture capture;
    EXPECT_EQ(place->CreateHiddenSpider(), nullptr);
    EXPECT_TRUE(capture.Contains("结束"));

    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->transform()->parent(), spot0->transform());
    EXPECT_EQ(second->transform()->position(), Vector3(1, 0.5f, 2));
    EXPECT_LT(Quaternion::Angle(second->transform()->rotation(), spot1->transform()->rotation()), 0.01f);
    EXPECT_EQ(place->spiders.size(), 2u);
    // at() demands an entry for the spot, so this checks both that the spot was recorded and that
    // it is closed.
    EXPECT_FALSE(place->isOpen.at(spot0));
    EXPECT_FALSE(place->isOpen.at(spot1));
    EXPECT_EQ(place->GetPlace(), spot1) << "all spots used: the last one";

    Worm* worm = second->GetComponent<Worm>();
    ASSERT_EQ(worm->path.size(), 2u);
    EXPECT_EQ(worm->path[0].get(), a);
    EXPECT_EQ(worm->pathNodeMoveType, PathNodeMoveType::Loop);
}

TEST_F(HidingTest, HiddenCreatureWaitsWeightlessUntilWokenAndDiesOnceWithGravity) {
    GameObject* root = MakeNodeRoot("Node", {{0, 0, 0}, {1, 0, 0}}, Vector3(0, 0, 20));
    GameObject* obj = Instantiate(gm->hiddenSpider.get(), root->transform());
    auto* hidden = obj->GetComponent<HiddenSpider>();
    ASSERT_NE(hidden, nullptr);
    hidden->path = {root->transform()->GetChild(0)->gameObject(), root->transform()->GetChild(1)->gameObject()};
    Step();
    auto* rb = obj->GetComponentInChildren<Rigidbody>(true);
    EXPECT_EQ(hidden->wormState, WormState::Idle);
    EXPECT_FALSE(rb->useGravity());

    gm->gp = GamePhase::Play;
    hidden->Walk();
    EXPECT_EQ(hidden->wormState, WormState::Walk);

    GameObject* body = obj->transform()->GetChild(0)->gameObject();
    // The same argument switches the body off for an ordinary creature; a hidden one has to ignore
    // it.
    hidden->Death(true);
    EXPECT_TRUE(body->activeSelf()) << "a hidden creature is never dismembered";
    EXPECT_EQ(hidden->wormState, WormState::Death);
    EXPECT_TRUE(rb->useGravity());
}

TEST_F(HidingTest, ViewCheckSeesThePlayerInsideItsConeOnly) {
    struct Case {
        float degrees;
        bool sees;
    };
    // 30 degrees is still seen and 40 is not, so the cone's edge lies between them for a box 0.5
    // wide at distance 4.
    for (Case c : {Case{0, true}, Case{30, true}, Case{40, false}}) {
        GameObject* watcher = GameObject::Create("Watcher");
        auto* view = watcher->AddComponent<CheckView>();
        GameObject* player = GameObject::Create("Player");
        player->SetTag("Player");
        auto* box = player->AddComponent<BoxCollider>();
        box->SetSize(Vector3(0.5f, 2, 0.5f));
        // For 30 degrees the direction is (0.5, 0, 0.87), which puts the player at about (2, 0,
        // 3.46).
        Vector3 dir = Quaternion::Euler(0, c.degrees, 0) * Vector3::forward;
        player->transform()->SetPosition(dir * 4);
        view->checkObj = player;

        Debug::Capture capture;
        Step(3);
        EXPECT_EQ(capture.Contains("追击"), c.sees) << c.degrees;
        // The check switches itself off on a sighting and stays on while nothing is seen.
        EXPECT_EQ(view->isCheck, !c.sees) << c.degrees;
        Destroy(watcher);
        Destroy(player);
        // The frame lets both destructions take effect before the next case builds its own pair.
        Step();
    }
}

TEST_F(HidingTest, PointToAngleIsTheDirectionInDegrees) {
    EXPECT_FLOAT_EQ(CheckView::PointToAngle(Vector2(1, 1), Vector2(2, 2)), 45);
    // The step is (-1, 0): the sign of x must count, as a plain y/x quotient would give 0 instead
    // of 180.
    EXPECT_FLOAT_EQ(CheckView::PointToAngle(Vector2(0, 0), Vector2(-1, 0)), 180);
}

}  // namespace
}  // namespace sk::test
