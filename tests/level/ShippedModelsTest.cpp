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
        // the left hand is the right one mirrored: its faces must still face outwards
        {"Hand", {"Palm", "Forearm", "Sleeve", "Cuff", "FingersCupped", "LeftPalm", "LeftForearm", "LeftSleeve",
                  "LeftFingersFist"},
         100, 700, false},
        // the weapons' fingers: a thumb per grip and the segments the clips bend
        {"Hand", {"ThumbPinch", "ThumbTrigger", "ThumbWrap", "ThumbBowl", "Index1", "Index2", "Index3", "Middle1",
                  "Middle2", "Middle3", "Ring1", "Ring2", "Ring3", "Little1", "Little2", "Little3"},
         20, 200, false},
        {"Furniture", {"Pot", "Leaves", "Shade"}, 100, 700, false},
        // what flies or is thrown comes with a far version; the held weapons, the bullet and the trim do not
        {"Weapons", {"Dart", "Kunai", "Bolt", "Rocket", "Bomb"}, 60, 450},
        {"Weapons", {"Pistol", "Revolver", "Crossbow", "Launcher", "Flamethrower", "Remote", "RemoteButton",
                     "ButtonBase", "Bullet", "DartTrim", "KunaiTrim", "PistolTrim", "RevolverTrim", "CrossbowTrim",
                     "LauncherTrim", "BombTrim", "FlamethrowerTrim"},
         30, 800, false},
        // The kitchen: room shell, furniture and the panels of its cupboard, some of them plain boxes.
        {"Kitchen",
         {"Floor", "Ceiling", "WallNorth", "WallSouth", "WallEast", "WallWest", "Skirting", "CounterBase", "Worktop",
          "Sink", "Tap", "Spout", "Hob", "BurnerSmall", "BurnerLarge", "CookingPot", "FryingPan", "UpperLeft",
          "UpperRight", "FridgeBody", "FridgeDoor", "FridgeHandle", "TableTop", "TableLeg", "FruitBowl", "ChairSeat",
          "ChairBack", "ChairLegs", "PantrySide", "PantryShelf", "Jar", "DoorLeaf", "DoorHead", "DoorKnob",
          "WindowRail", "WindowSill", "WindowStile", "Bin", "Bottle", "Kettle", "KitchenRoll", "Board",
          "PendantShade", "LampPanel", "CupboardBack", "CupboardSide", "CupboardTop", "CupboardDoor"},
         12, 300, false},
        {"Bedroom", {"Floor", "Ceiling", "WallNorth", "WallSouth", "WallEast", "WallWest"}, 30, 300, false},
        {"Bedroom",
         {"BedFrame", "Headboard", "Mattress", "Blanket", "Pillow", "Nightstand", "Drawer", "LampBase", "LampStem",
          "LampShade", "Wardrobe", "WardrobeDoorLeft", "WardrobeDoorRight", "Door", "DoorHandle", "DeskTop", "DeskLeg",
          "ChairSeat", "ChairBack", "ChairLegs", "ShelfSide", "ShelfBoard", "Book", "CardboardBox", "Can", "Curtain",
          "PictureFrame", "CupboardBack", "CupboardSide", "CupboardTop", "CupboardBottom", "CupboardDoor"},
         20, 700, false},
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

// A room piece stands in for a primitive of the template: it fills that primitive's unit box (the
// unit cylinder is two tall), or the object's scale would size it wrongly.
TEST_F(ShippedModelsTest, RoomPiecesFillThePrimitivesTheyReplace) {
    const struct {
        const char* mesh;
        Vector3 size;
    } rows[] = {
        {"Models/Bedroom.glb#BedFrame", {1, 1, 1}},  {"Models/Bedroom.glb#Wardrobe", {1, 1, 1}},
        {"Models/Bedroom.glb#CupboardDoor", {1, 1, 1}}, {"Models/Bedroom.glb#LampBase", {1, 2, 1}},
        {"Models/Bedroom.glb#Can", {1, 2, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mesh);
        auto mesh = Resources::Load<Mesh>(row.mesh);
        ASSERT_NE(mesh, nullptr);
        const Bounds& b = mesh->bounds();
        EXPECT_NEAR(b.size().x, row.size.x, 1e-3f);
        EXPECT_NEAR(b.size().y, row.size.y, 1e-3f);
        EXPECT_NEAR(b.size().z, row.size.z, 1e-3f);
        EXPECT_NEAR(b.center.magnitude(), 0, 1e-3f);
    }
}

// Light baked into vertex colours reaches the renderer: each part darkens where it meets another
// (the pot and the fridge on the floor, the floors under the furniture and along the walls, the
// wardrobe in its corners), and is lit elsewhere.
TEST_F(ShippedModelsTest, BakedLightComesAsVertexColours) {
    for (const char* name : {"Models/Furniture.glb#Pot", "Models/Kitchen.glb#Floor", "Models/Kitchen.glb#FridgeBody",
                             "Models/Kitchen.glb#CounterBase", "Models/Bedroom.glb#Floor",
                             "Models/Bedroom.glb#Wardrobe", "Models/LivingRoom.glb#Floor",
                             "Models/LivingRoom.glb#SofaBase"}) {
        SCOPED_TRACE(name);
        auto mesh = Resources::Load<Mesh>(name);
        ASSERT_NE(mesh, nullptr);
        ASSERT_EQ(mesh->colors().size(), mesh->vertices().size());
        float darkest = 1, brightest = 0;
        for (const Color& c : mesh->colors()) {
            darkest = std::min(darkest, c.r);
            brightest = std::max(brightest, c.r);
        }
        EXPECT_LT(darkest, 0.8f);
        EXPECT_GT(brightest, 0.9f);
    }
}

}  // namespace
}  // namespace sk::test
