/*
 * Pins down how a path node turns its counts into creatures: how many and of which kind, where
 * they start, and which physics, timing and tuning values they receive. MakeNode builds a path
 * with one node and runs a frame, in which the node fills wormCount. Tests then overwrite public
 * fields and call GetWormTransform, so the order is frame first, fields next, creatures last. The
 * closing tests take the path's side: listing floor points without the creatures among them, and
 * looking up roots by index.
 */
#include <cmath>

#include "creatures/Layer.h"
#include "creatures/WormInitData.h"
#include "creatures/CreatureFixture.h"
#include "platform/core/Debug.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace sk::test {
namespace {

class PathNodeTest : public CreatureFixture {
protected:
    // A path with one node under it; the node's first frame has run when this returns.
    PathNode* MakeNode(const std::vector<Vector3>& points, bool outline = false) {
        GameObject* pathObj = GameObject::Create("Path");
        path = pathObj->AddComponent<SpiderPath>();
        // A path with this object set counts as one for hidden creatures, which changes how start
        // positions are worked out.
        if (outline) path->outLinePlace = GameObject::Create("Wardrobe");
        GameObject* root = MakeNodeRoot("Node", points, Vector3(0, 0, 5), pathObj->transform());
        PathNode* node = root->AddComponent<PathNode>();
        path->pathNodes = {root};
        // Without this frame wormCount would still be empty and the node would create nothing.
        Step();
        return node;
    }

    // Refers to the newest path only, as each call of MakeNode replaces it; it stays null in tests
    // that build their own nodes.
    SpiderPath* path = nullptr;
};

TEST_F(PathNodeTest, NodeWithoutCountsCreatesNothing) {
    PathNode* node = MakeNode({{0, 0, 0}});
    // The zeros have to be written out, since a node left alone makes three spiders by default.
    node->wormCount = {0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(node->GetWormTransform().empty());
    EXPECT_EQ(node->transform()->childCount(), 1);
}

TEST_F(PathNodeTest, BeforeItsFirstFrameANodeHasNoCountsAndMakesNothing) {
    GameObject* root = MakeNodeRoot("Node", {{0, 0, 0}});
    PathNode* node = root->AddComponent<PathNode>();
    EXPECT_TRUE(node->GetWormTransform().empty());
    Debug::Capture capture;
    // With no counts there is no kind for index 0, so the call logs an error and returns null
    // instead of falling back to some prefab.
    EXPECT_EQ(node->GetWormPrefab(0), nullptr);
    EXPECT_TRUE(capture.Contains("计算错误"));
}

TEST_F(PathNodeTest, KindsFollowTheCountsAndOnlyBigOnesDivide) {
    PathNode* node = MakeNode({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    // Creature indices run through the counts in order: 0 and 1 fall in the first entry, and 2
    // passes the two zeros and lands in the fourth, the big cockroach.
    node->wormCount = {2, 0, 0, 1, 0, 0};
    std::vector<Ref<GameObject>> worms = node->GetWormTransform();
    ASSERT_EQ(worms.size(), 3u);
    // Copies carry the name of their template, so the name is enough to tell the kind.
    const std::string cockroach = gm->wormManager->cockroachPrefab->name();
    EXPECT_EQ(worms[0]->name(), gm->wormManager->spiderPrefab->name());
    EXPECT_EQ(worms[1]->name(), gm->wormManager->spiderPrefab->name());
    EXPECT_EQ(worms[2]->name(), cockroach);
    EXPECT_FALSE(worms[0]->GetComponent<Worm>()->division);
    EXPECT_FALSE(worms[1]->GetComponent<Worm>()->division);
    EXPECT_TRUE(worms[2]->GetComponent<Worm>()->division);
    // The factor applies to the template's own scale, which need not be 1.
    EXPECT_NEAR(worms[2]->transform()->localScale().x, 1.5f * gm->wormManager->cockroachPrefab->transform()->localScale().x,
                1e-5f);
    for (auto& w : worms) EXPECT_EQ(w->transform()->parent(), node->transform());
}

TEST_F(PathNodeTest, CreaturesStartOnTheirPointsOrOnEarlierCreatures) {
    PathNode* node = MakeNode({{0, 0, 0}, {1, 0, 0}});
    std::vector<Ref<GameObject>> worms = node->GetWormTransform();  // three spiders by default
    ASSERT_EQ(worms.size(), 3u);
    // Accepts a lift of 0.1 and a shift of up to 0.2 along x and z. For the point (1, 0, 0) that
    // means x from 0.8 to 1.2, y 0.1 and z from -0.2 to 0.2.
    auto near = [](Vector3 a, Vector3 b) {
        Vector3 d = a - b;
        const float e = 1e-5f;
        return std::abs(d.y - 0.1f) < e && std::abs(d.x) <= 0.2f + e && std::abs(d.z) <= 0.2f + e;
    };
    EXPECT_TRUE(near(worms[0]->transform()->localPosition(), Vector3(0, 0, 0)));
    EXPECT_TRUE(near(worms[1]->transform()->localPosition(), Vector3(1, 0, 0)));
    // The third finds the first creature where a third point would be.
    EXPECT_NE(worms[2]->transform()->localPosition(), worms[0]->transform()->localPosition());
    // The two points are children 0 and 1, so child 2 is the first creature, itself at y 0.1. The
    // third is lifted from there and ends at y 0.2.
    EXPECT_TRUE(near(worms[2]->transform()->localPosition(), worms[0]->transform()->localPosition()));
}

TEST_F(PathNodeTest, OnAHiddenCreaturePathCreaturesStartExactlyOnTheirPoints) {
    PathNode* node = MakeNode({{0, 0, 0}, {1, 0, 0}, {2, 0, 1}}, true);
    std::vector<Ref<GameObject>> worms = node->GetWormTransform();
    ASSERT_EQ(worms.size(), 3u);
    // No lift or scatter is allowed here: the world positions must be equal, not just near.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(worms[i]->transform()->position(), node->transform()->GetChild(i)->position()) << i;
}

TEST_F(PathNodeTest, WaitTimeShortensTheAttackTimeAndDelaysActivation) {
    PathNode* node = MakeNode({{0, 0, 0}});
    node->waitTime = 4;
    node->wormCount = {1, 0, 0, 0, 0, 0};
    path->endTime = 15;
    GameObject* worm = node->GetWormTransform().at(0);
    Worm* w = worm->GetComponent<Worm>();
    // The wait is taken off the path's time: 15 - 4 = 11.
    EXPECT_FLOAT_EQ(w->endTime, 11);
    EXPECT_EQ(w->path.size(), 1u);
    EXPECT_EQ(w->pathNodeMoveType, node->pathNodeMoveType);
    // Switched off by hand so that the node's delayed activation has something to do. It is due
    // after 4 s, and the checks sit at 3.9 and 4.1.
    worm->SetActive(false);
    StepSeconds(3.9f);
    EXPECT_FALSE(worm->activeSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(worm->activeSelf());
}

TEST_F(PathNodeTest, SurfaceDecidesThePhysicsSetUp) {
    struct Case {
        PathNodeType type;
        bool gravity;
        int layer;
        RigidbodyConstraints constraints;
    };
    // Floor and air creatures keep the layer of their prefab; only wall creatures are moved to
    // another.
    const int own = gm->wormManager->spiderPrefab->layer();
    for (Case c : {Case{PathNodeType::Plane, true, own, RigidbodyConstraints::None},
                   Case{PathNodeType::Wall, false, Layer::WALL_SPIDER, RigidbodyConstraints::FreezeAll},
                   Case{PathNodeType::Sky, false, own, RigidbodyConstraints::None}}) {
        PathNode* node = MakeNode({{0, 0, 0}});
        node->pathNodeType = c.type;
        node->wormCount = {1, 0, 0, 0, 0, 0};
        GameObject* worm = node->GetWormTransform().at(0);
        auto* rb = worm->GetComponentInChildren<Rigidbody>(true);
        EXPECT_EQ(rb->useGravity(), c.gravity) << static_cast<int>(c.type);
        EXPECT_EQ(worm->layer(), c.layer) << static_cast<int>(c.type);
        // The constraints of a flying creature are left open, so the None in its case is never
        // compared.
        if (c.type != PathNodeType::Sky) {
            EXPECT_EQ(rb->constraints(), c.constraints) << static_cast<int>(c.type);
        }
        EXPECT_EQ(worm->GetComponent<Worm>()->pathNodeType, c.type);
    }
}

TEST_F(PathNodeTest, TuningRecordOverwritesTheSpeedsAndShockRangeOnly) {
    PathNode* node = MakeNode({{0, 0, 0}});
    // Added after the node's first frame, which is early enough because the record takes effect
    // when a creature is made.
    node->gameObject()->AddComponent<WormInitData>();
    node->wormCount = {1, 0, 0, 0, 0, 0};
    Worm* w = node->GetWormTransform().at(0)->GetComponent<Worm>();
    EXPECT_FLOAT_EQ(w->rotationAimSpeed, 4);
    EXPECT_FLOAT_EQ(w->shockRange, 2);
    // This is the distance a newly added Worm has, so the record left it alone.
    EXPECT_FLOAT_EQ(w->distance, 0.25f);
    EXPECT_EQ(w->wormState, WormState::Idle);
}

TEST_F(PathNodeTest, BigVariantIsEnlargedAndReskinnedLeavingTheTemplateAlone) {
    WormManager* manager = gm->wormManager;
    GameObject* big = manager->SpiderBigPrefab();
    auto* skin = big->GetComponentInChildren<SkinnedMeshRenderer>(true);
    auto* templateSkin = manager->spiderPrefab->GetComponentInChildren<SkinnedMeshRenderer>(true);
    EXPECT_EQ(big->transform()->localScale(), manager->spiderPrefab->transform()->localScale() * 1.5f);
    // The big variant comes back without a parent; placing it is up to the caller.
    EXPECT_EQ(big->transform()->parent(), nullptr);
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->sharedMaterial()->color, manager->spiderBigMaterial->color);
    // The copy must get another material, not a new colour on the shared one, which would recolour
    // the template and every creature using it.
    EXPECT_NE(templateSkin->sharedMaterial()->color, manager->spiderBigMaterial->color);
}

TEST_F(PathNodeTest, FloorPathLookUpLeavesOutTheCreaturesOnIt) {
    PathNode* node = MakeNode({{0, 0, 0}, {1, 0, 0}});
    node->wormCount = {2, 0, 0, 0, 0, 0};
    node->GetWormTransform();
    // Two points and two creatures: the creatures hang on the same root as the points, so a
    // look-up has to filter the children.
    ASSERT_EQ(node->transform()->childCount(), 4);
    std::vector<Ref<GameObject>> floor = path->GetPlanePathNode();
    ASSERT_EQ(floor.size(), 2u);
    EXPECT_EQ(floor[0].get(), node->transform()->GetChild(0)->gameObject());
    EXPECT_EQ(floor[1].get(), node->transform()->GetChild(1)->gameObject());

    // A dead creature stays attached to the node until it is destroyed, but is no point.
    Worm* corpse = node->transform()->GetChild(2)->GetComponent<Worm>();
    // Child 2 is the first creature, as the points take 0 and 1.
    ASSERT_NE(corpse, nullptr);
    corpse->Death(false);
    EXPECT_EQ(path->GetPlanePathNode().size(), 2u);

    // Only nodes with the floor surface count, so changing the type is enough to empty the result.
    node->pathNodeType = PathNodeType::Sky;
    EXPECT_TRUE(path->GetPlanePathNode().empty());
}

TEST_F(PathNodeTest, PathLooksUpItsRootsAndReportsOneWithoutANode) {
    // Built inactive so that the path's map is made from its roots on activation.
    GameObject* pathObj = GameObject::Create("Path");
    pathObj->SetActive(false);
    auto* sp = pathObj->AddComponent<SpiderPath>();
    GameObject* a = MakeNodeRoot("A", {{0, 0, 0}, {1, 0, 0}}, Vector3::zero, pathObj->transform());
    GameObject* bare = MakeNodeRoot("Bare", {{0, 0, 0}}, Vector3::zero, pathObj->transform());
    GameObject* b = MakeNodeRoot("B", {{5, 0, 0}}, Vector3::zero, pathObj->transform());
    // spiderCount is set before the first frame, when the node turns it into its counts.
    a->AddComponent<PathNode>()->spiderCount = 1;
    b->AddComponent<PathNode>()->spiderCount = 2;
    sp->pathNodes = {a, bare, b};
    pathObj->SetActive(true);
    Step();
    gm->curLevel = 7;

    // Root 1 has no PathNode, yet its single point is still returned.
    EXPECT_EQ(sp->GetPathNode(1).size(), 1u);
    // The roots are 0 to 2, so index 3 falls back to root 0 with its two points.
    EXPECT_EQ(sp->GetPathNode(3).size(), 2u) << "past the last root: the first root's points";
    Debug::Capture capture;
    // 1 from A and 2 from B. The bare root adds none and is logged with its index 1, and the roots
    // after it are still processed.
    EXPECT_EQ(sp->GetWormTransform().size(), 3u);
    EXPECT_TRUE(capture.Contains("缺少关卡配置！Level = 7   node = 1"));
}

}  // namespace
}  // namespace sk::test
