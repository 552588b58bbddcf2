// A region of three waves (floor, wall, air): each places its creatures, they walk, and killing
// every creature (the split copies of big ones included) empties the wave before the next.
#include "creatures/Layer.h"
#include "creatures/Region.h"
#include "creatures/CreatureFixture.h"
#include "platform/render/Outline.h"

namespace sk::test {
namespace {

using LevelWavesTest = CreatureFixture;

TEST_F(LevelWavesTest, EveryWaveIsPlacedWalksAndIsClearedInTurn) {
    GameObject* ground = GameObject::Create("Ground");
    ground->SetTag("scene");
    ground->transform()->SetPosition(Vector3(0, -0.05f, 0));
    // A box 0.1 high centred at y -0.05 has its top face exactly at y 0.
    ground->AddComponent<BoxCollider>()->SetSize(Vector3(10, 0.1f, 10));

    GameObject* regionObj = Spawn("Level/TestRegion");
    ASSERT_NE(regionObj, nullptr);
    Region* region = regionObj->GetComponent<Region>();
    gm->region = region;
    Step();

    struct Wave {
        PathNodeType surface;
        size_t created;
        size_t deaths;  // a big creature dies once and leaves three to kill
    };
    // Each big creature adds three deaths to its own: the wall wave has one, 3 + 3 = 6, and so has
    // the air wave, 2 + 3 = 5. The floor wave has none.
    const Wave waves[] = {{PathNodeType::Plane, 3, 3}, {PathNodeType::Wall, 3, 6}, {PathNodeType::Sky, 2, 5}};
    for (const Wave& wave : waves) {
        SpiderPath* path = region->GetNextSpiderPath();
        ASSERT_NE(path, nullptr);
        gm->path = path;
        std::vector<Ref<GameObject>> created = path->GetWormTransform();
        ASSERT_EQ(created.size(), wave.created);
        // GetWormTransform only hands the creatures over; the test has to list them in
        // gm->spiders, which the killing loop below drains.
        gm->spiders.insert(gm->spiders.end(), created.begin(), created.end());
        std::vector<Vector3> start;
        for (auto& c : created) {
            Worm* w = c->GetComponent<Worm>();
            EXPECT_EQ(w->pathNodeType, wave.surface);
            if (wave.surface == PathNodeType::Wall) {
                EXPECT_EQ(c->layer(), Layer::WALL_SPIDER);
            }
            // Start positions are stored by index, in step with created, for the distance check
            // after two seconds.
            start.push_back(c->transform()->position());
        }

        StepSeconds(2);
        for (size_t i = 0; i < created.size(); ++i) {
            ASSERT_TRUE(created[i]);
            EXPECT_GT(Vector3::Distance(created[i]->transform()->position(), start[i]), 0.05f) << i;
        }

        size_t deaths = 0;
        // The limit of 20 keeps the test from hanging if a death fails to take its creature off
        // the list; the count check then reports it.
        while (!gm->spiders.empty() && deaths < 20) {
            // Taking the front each time also reaches the copies that a split adds while the loop
            // runs.
            gm->spiders.front()->GetComponent<Worm>()->Death();
            ++deaths;
            Step();
        }
        EXPECT_TRUE(gm->spiders.empty());
        EXPECT_EQ(deaths, wave.deaths);
        StepSeconds(6);  // the corpses go
        // A Ref turns false once its object is destroyed. Only the creatures placed at first are
        // checked here, not the copies.
        for (auto& c : created) EXPECT_FALSE(c);
    }
    EXPECT_EQ(region->GetNextSpiderPath(), nullptr);
}

TEST_F(LevelWavesTest, HiddenWaveStartsOnItsPointsAndLightsTheHidingPlace) {
    GameObject* regionObj = Spawn("Level/TestHiddenRegion");
    ASSERT_NE(regionObj, nullptr);
    Region* region = regionObj->GetComponent<Region>();
    Step();
    SpiderPath* path = region->GetNextSpiderPath();
    ASSERT_NE(path, nullptr);
    ASSERT_TRUE(path->outLinePlace && path->viewNode);
    std::vector<Ref<GameObject>> created = path->GetWormTransform();
    ASSERT_EQ(created.size(), 1u);
    Transform* node = path->pathNodes[0]->transform();
    // The node's first child is still the point, because creatures are added behind the points.
    // The match is exact, without the lift and scatter of an ordinary path.
    EXPECT_EQ(created[0]->transform()->position(), node->GetChild(0)->position());

    path->ShowOutLinePlane();
    // Looked up after the call, so the test holds whether the component was on the cupboard before
    // or is added by it.
    auto* outline = regionObj->transform()->Find("Cupboard")->gameObject()->GetComponent<Outline>();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->outlineLayer, 1);
}

}  // namespace
}  // namespace sk::test
