#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/io/Resources.h"
#include "platform/render/Mesh.h"
#include "support/EngineFixture.h"

namespace sk::test {
namespace {

// The models of assets/Models as the documents name them: every part there, within its triangle
// range, with unit normals that agree with its faces' winding (or culling would eat them).
class ShippedModelsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Resources::SetRoot(std::string(SKITTER_SOURCE_DIR) + "/assets");
    }
};

struct Row {
    const char* model;
    std::vector<const char*> nodes;
    int minTriangles, maxTriangles;  // per node, the full and the far (_LOD1) version alike
    bool farVersions = true;         // creatures also come as <node>_LOD1
};

void ExpectSound(const Mesh& m) {
    const auto& v = m.vertices();
    const auto& n = m.normals();
    const auto& idx = m.indices();
    int badNormals = 0, badWinding = 0;
    for (const Vector3& k : n)
        if (!std::isfinite(k.x) || std::fabs(k.magnitude() - 1) > 1e-3f) ++badNormals;
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        Vector3 front = Vector3::Cross(v[idx[t + 2]] - v[idx[t]], v[idx[t + 1]] - v[idx[t]]);
        if (front.sqrMagnitude() < 1e-14f) continue;
        if (Vector3::Dot(front, n[idx[t]] + n[idx[t + 1]] + n[idx[t + 2]]) <= 0) ++badWinding;
    }
    EXPECT_EQ(badNormals, 0);
    // Smooth normals across a sharp tip can lean past a face: a few are fine, a turned part is not.
    EXPECT_LE(badWinding, static_cast<int>(idx.size() / 3 / 20));
}

TEST_F(ShippedModelsTest, EveryPartLoadsWithinItsTriangleRange) {
    const Row rows[] = {
        {"Spider", {"Abdomen", "Head", "Eyes", "LegUpper", "LegLower"}, 8, 300},
        {"Cockroach", {"Shell", "Head", "Antenna", "LegUpper", "LegLower"}, 8, 450},
        {"Scorpion", {"Carapace", "Head", "TailSegment", "Sting", "Forearm", "Pincer", "LegUpper", "LegLower"}, 8, 300},
        {"Bee", {"Body", "Wing"}, 8, 450},
        {"Hand", {"Palm", "Forearm", "Sleeve", "Cuff", "FingersPinch", "FingersTrigger", "FingersFist", "FingersCupped"},
         100, 700, false},
        {"Furniture", {"Pot", "Leaves", "Shade"}, 100, 700, false},
        {"LivingRoom",
         {"Floor", "Skirting", "TvStand", "TvScreen", "TvFoot", "BookcaseSide", "BookcaseShelf1", "BookcaseShelf2",
          "BookcaseShelf3", "WindowFrameTop", "WindowSill", "WindowFrameSide", "Curtain", "SofaBase", "SofaBack",
          "SofaArm", "CoffeeTableFrame", "ArmchairSeat", "ArmchairBack", "ArmchairArm", "SideboardBody",
          "SideboardDoorSouth", "SideboardDoorNorth", "FloorLampBase", "FloorLampPole", "FloorLampShade", "Rug",
          "PaintingFrame", "DoorLeaf", "DoorFrameTop", "WallShelfBoard", "PhotoFrame", "PosterFrame", "CeilingShade",
          "CupboardBack", "CupboardSide", "CupboardTop", "CupboardBottom", "CupboardDoor"},
         40, 600, false},
    };
    for (const Row& row : rows)
        for (const char* node : row.nodes)
            for (const char* lod : {"", "_LOD1"}) {
                if (*lod && !row.farVersions) continue;
                std::string name = std::string("Models/") + row.model + ".glb#" + node + lod;
                SCOPED_TRACE(name);
                auto mesh = Resources::Load<Mesh>(name);
                ASSERT_NE(mesh, nullptr);
                int triangles = static_cast<int>(mesh->indices().size() / 3);
                EXPECT_GE(triangles, row.minTriangles);
                EXPECT_LE(triangles, row.maxTriangles);
                EXPECT_FALSE(mesh->materials.empty());
                ExpectSound(*mesh);
            }
}

// Light baked into vertex colours reaches the renderer: the pot darkens where it meets the floor,
// the living room's floor along the walls and under the furniture, and the open floor stays light.
TEST_F(ShippedModelsTest, BakedLightComesAsVertexColours) {
    for (const char* name : {"Models/Furniture.glb#Pot", "Models/LivingRoom.glb#Floor", "Models/LivingRoom.glb#SofaBase"}) {
        SCOPED_TRACE(name);
        auto mesh = Resources::Load<Mesh>(name);
        ASSERT_NE(mesh, nullptr);
        ASSERT_EQ(mesh->colors().size(), mesh->vertices().size());
        float darkest = 1, lightest = 0;
        for (const Color& c : mesh->colors()) {
            darkest = std::min(darkest, c.r);
            lightest = std::max(lightest, c.r);
        }
        EXPECT_LT(darkest, 0.8f);
        EXPECT_GT(lightest, 0.9f);
    }
}

}  // namespace
}  // namespace sk::test
