/*
 * Checks that a region hands out its paths and camera viewpoints one at a time, each list through
 * its own index, and copes with running out.
 */
#include "creatures/Region.h"
#include "creatures/CreatureFixture.h"
#include "platform/core/Debug.h"

namespace sk::test {
namespace {

using RegionTest = CreatureFixture;

TEST_F(RegionTest, PathsAndViewpointsAreHandedOutInOrder) {
    GameObject* obj = GameObject::Create("Region");
    auto* region = obj->AddComponent<Region>();
    auto* first = GameObject::Create("First", obj->transform())->AddComponent<SpiderPath>();
    auto* second = GameObject::Create("Second", obj->transform())->AddComponent<SpiderPath>();
    region->spiderPaths = {first, second};
    GameObject* v0 = GameObject::Create("View0", obj->transform());
    GameObject* v1 = GameObject::Create("View1", obj->transform());
    region->cameraPos = {v0, v1};

    EXPECT_EQ(region->GetFirstSpiderPath(), first);
    // Asking for the first path is a mere look and leaves the index before the start.
    EXPECT_EQ(region->indexSpider, -1);
    EXPECT_EQ(region->GetNextSpiderPath(), first);
    EXPECT_EQ(region->GetNextSpiderPath(), second);
    EXPECT_EQ(region->GetNextSpiderPath(), nullptr);
    // Asking again past the end must stay null, neither wrapping round nor returning an old path.
    EXPECT_EQ(region->GetNextSpiderPath(), nullptr);
    EXPECT_EQ(region->GetSpiderPath(), second) << "the index is lowered back to the last path";
    // The index went from -1 to 0 and 1, then past the end; GetSpiderPath brought it back to 1.
    EXPECT_EQ(region->indexSpider, 1);

    EXPECT_EQ(region->GetCameraPos(), v0);
    EXPECT_EQ(region->indexView, 0);
    EXPECT_EQ(region->GetCameraPos(), v1);
    // One more than the designer gave: reported, not read past the end.
    Debug::Capture capture;
    EXPECT_EQ(region->GetCameraPos(), nullptr);
    EXPECT_EQ(capture.errors().size(), 1u);
}

TEST_F(RegionTest, EmptyRegionHasNoPaths) {
    auto* region = GameObject::Create("Region")->AddComponent<Region>();
    EXPECT_EQ(region->GetFirstSpiderPath(), nullptr);
    EXPECT_EQ(region->GetNextSpiderPath(), nullptr);
    // With no last path to fall back to, the result is null instead of a read at a negative index.
    EXPECT_EQ(region->GetSpiderPath(), nullptr);
}

}  // namespace
}  // namespace sk::test
