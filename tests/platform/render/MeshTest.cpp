/*
 * Tests how meshes are built and loaded: named primitives, a mesh filled by hand and glTF models
 * read from disk. One winding check serves all three and compares each triangle's facing with its
 * vertices' normals. The glTF tests share a fixture that writes a one-triangle buffer into a
 * temporary asset root; each test adds a small model that points at such a buffer, loads it by
 * path and looks at the resulting vertices, materials or levels of detail. Bad input has to leave
 * a line in the log.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/io/Resources.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "support/EngineFixture.h"

namespace sk {
namespace {

// Every triangle's winding must agree with its vertices' normals, or back-face culling eats it.
int WindingDisagreements(const Mesh& m) {
    int bad = 0;
    const auto& v = m.vertices();
    const auto& n = m.normals();
    const auto& i = m.indices();
    for (size_t t = 0; t + 2 < i.size(); t += 3) {
        // The edge to the third vertex comes first, which sets the winding convention. Indices 0,
        // 2, 1 over (0,0,0), (1,0,0), (0,1,0) cross (1,0,0) with (0,1,0) and give +z; the order 0,
        // 1, 2 would give -z.
        Vector3 front = Vector3::Cross(v[i[t + 2]] - v[i[t]], v[i[t + 1]] - v[i[t]]);
        if (front.sqrMagnitude() < 1e-12f) continue;  // degenerate at a pole
        // The plain sum of the normals is enough, since only the sign counts. A product of exactly
        // 0 is counted as bad too.
        if (Vector3::Dot(front, n[i[t]] + n[i[t + 1]] + n[i[t + 2]]) <= 0) ++bad;
    }
    return bad;
}

TEST(MeshTest, PrimitivesHaveTheirSizesAndOutwardFrontFaces) {
    struct Row {
        const char* name;
        Vector3 size;
    };
    const Row rows[] = {{"box", {1, 1, 1}},      {"sphere", {1, 1, 1}}, {"capsule", {1, 2, 1}},
                        {"cylinder", {1, 2, 1}}, {"plane", {10, 0, 10}}, {"quad", {1, 1, 0}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto mesh = Resources::Load<Mesh>(std::string("primitive:") + row.name);
        ASSERT_NE(mesh, nullptr);
        Vector3 s = mesh->bounds().size();
        EXPECT_NEAR(s.x, row.size.x, 1e-4f);
        EXPECT_NEAR(s.y, row.size.y, 1e-4f);
        EXPECT_NEAR(s.z, row.size.z, 1e-4f);
        EXPECT_EQ(WindingDisagreements(*mesh), 0);
        // The position itself serves as the outward direction, so this relies on shapes centred on
        // the origin. A flat shape through the origin gives 0 whichever way it faces; the quad's
        // direction is checked on its own after the loop.
        for (size_t k = 0; k < mesh->vertices().size(); ++k)  // normals point away from the middle
            EXPECT_GE(Vector3::Dot(mesh->normals()[k], mesh->vertices()[k]), -1e-4f);
        // Levels of detail: the same shape and size, fewer triangles, picked as it shrinks on screen.
        const Mesh* finer = mesh.get();
        // `finer` is the level before the current one, starting with the full mesh, so the list
        // must run from fine to coarse.
        for (const MeshLod& lod : mesh->lods) {
            ASSERT_NE(lod.mesh, nullptr);
            EXPECT_LT(lod.mesh->indices().size(), finer->indices().size());
            EXPECT_EQ(lod.mesh->subMeshCount(), mesh->subMeshCount());
            for (int axis = 0; axis < 3; ++axis)  // pieces of a broken prop are cut from these bounds
                EXPECT_NEAR(lod.mesh->bounds().size()[axis], row.size[axis], 1e-4f);
            EXPECT_EQ(WindingDisagreements(*lod.mesh), 0);
            // One percent either side of the threshold: at 0.2, a height of 0.198 must pick this
            // level and 0.202 the one before. Neighbouring thresholds must therefore lie more than
            // about one percent apart.
            EXPECT_EQ(&mesh->ForScreenHeight(lod.screenHeight * 0.99f), lod.mesh.get());
            EXPECT_EQ(&mesh->ForScreenHeight(lod.screenHeight * 1.01f), finer);
            finer = lod.mesh.get();
        }
    }
    // The loop above passes untouched when a mesh has no levels, so the count is pinned here for
    // the round shapes.
    for (PrimitiveType round : {PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder})
        EXPECT_EQ(Mesh::Primitive(round)->lods.size(), 3u);
    // Pointers are compared, not contents: both ways of asking must hand out the same mesh.
    EXPECT_EQ(Resources::Load<Mesh>("primitive:box"), Mesh::Primitive(PrimitiveType::Cube));
    EXPECT_EQ(Mesh::Primitive(PrimitiveType::Quad)->normals()[0], Vector3::back);  // faces a camera looking +z

    Debug::Capture log;
    EXPECT_EQ(Resources::Load<Mesh>("primitive:teapot"), nullptr);
    EXPECT_TRUE(log.Contains("primitive:teapot"));
}

TEST(MeshTest, TrianglesNamingMissingVerticesAreDropped) {
    Debug::Capture log;
    Mesh m;
    m.name = "broken";
    // The second triangle names vertex 7 where only 0 to 2 exist, so it goes as a whole: six
    // indices become three, and the sub-mesh count must shrink with them. No normals are passed
    // in, yet three must exist afterwards and agree with the winding.
    m.Set({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {}, {}, {0, 2, 1, 0, 1, 7});
    EXPECT_EQ(m.indices().size(), 3u);
    EXPECT_EQ(m.subMeshes().at(0).indexCount, 3u);
    EXPECT_EQ(m.normals().size(), 3u);
    EXPECT_EQ(WindingDisagreements(m), 0);
    EXPECT_TRUE(log.Contains("broken"));
}

class GltfTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir_ = test::MakeTempDir("gltf");
        std::filesystem::create_directories(dir_ + "/assets/Models");
        Resources::SetRoot(dir_ + "/assets");
        // One triangle facing +z in glTF's right-handed space, with normals and a material.
        const float data[18] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1};
        // Three indices take 6 bytes; the fourth is padding. 72 bytes of floats plus 8 make the 80
        // that the models declare as the buffer's length.
        const uint16_t idx[4] = {0, 1, 2, 0};
        std::string bin(sizeof(data) + sizeof(idx), '\0');
        std::memcpy(bin.data(), data, sizeof(data));
        std::memcpy(bin.data() + sizeof(data), idx, sizeof(idx));
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement, before a test loads it.
        std::ofstream(dir_ + "/assets/Models/tri.bin", std::ios::binary) << bin;
        // The same valid bytes outside the root, so a refusal cannot be blamed on a missing or
        // damaged file.
        std::ofstream(dir_ + "/outside.bin", std::ios::binary) << bin;
    }
    void TearDown() override {
        EngineFixture::TearDown();
        std::filesystem::remove_all(dir_);
    }
    // Positions fill bytes 0 to 35 of the first view and normals start at 36, as three vertices
    // take 12 bytes each. `uri` is pasted in unescaped, so it must hold no quotes or backslashes.
    void WriteModel(const std::string& name, const std::string& uri) {
        std::ofstream(dir_ + "/assets/Models/" + name + ".gltf") << R"({
  "asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
  "nodes": [{"mesh": 0, "translation": [2, 0, 0]}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1}, "indices": 2, "material": 0}]}],
  "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0.2, 0.4, 0.6, 1]}}],
  "buffers": [{"uri": ")" + uri + R"(", "byteLength": 80}],
  "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 72}, {"buffer": 0, "byteOffset": 72, "byteLength": 6}],
  "accessors": [
    {"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]},
    {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC3"},
    {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"}]})";
    }
    // The parent of the asset root, not the root itself, which leaves room for files outside it.
    std::string dir_;
};

// glTF is right-handed: x is mirrored into our space, and the triangle still faces +z.
TEST_F(GltfTest, ModelIsMirroredIntoLeftHandedSpaceWithItsMaterial) {
    WriteModel("tri", "tri.bin");
    auto mesh = Resources::Load<Mesh>("Models/tri");
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->vertices().size(), 3u);
    EXPECT_EQ(mesh->vertices()[1], Vector3(-3, 0, 0));  // node at x = 2, vertex at x = 1
    EXPECT_EQ(mesh->normals()[0], Vector3(0, 0, 1));
    // After mirroring, the edges from vertex 0 are (0,1,0) to the third and (-1,0,0) to the
    // second, which cross to +z. The index order 0, 1, 2 therefore agrees with the normals, and a
    // reversed one would fail.
    EXPECT_EQ(WindingDisagreements(*mesh), 0);
    EXPECT_NEAR(mesh->bounds().min().x, -3, 1e-5f);
    ASSERT_EQ(mesh->materials.size(), 1u);
    EXPECT_NEAR(mesh->materials[0]->color.b, 0.6f, 1e-6f);
}

// A part named after '#' is read alone in its own frame, with its children; COLOR_0 comes along
// (here it reuses the normals' floats, so every vertex is blue).
TEST_F(GltfTest, NamedNodeIsReadInItsOwnFrameWithItsVertexColours) {
    std::ofstream(dir_ + "/assets/Models/hand.gltf") << R"({
  "asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
  "nodes": [{"name": "Palm", "mesh": 0, "translation": [2, 0, 0], "children": [1]},
            {"name": "Tip", "mesh": 0, "translation": [0, 5, 0]}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1, "COLOR_0": 1}, "indices": 2}]}],
  "buffers": [{"uri": "tri.bin", "byteLength": 80}],
  "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 72}, {"buffer": 0, "byteOffset": 72, "byteLength": 6}],
  "accessors": [
    {"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]},
    {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC3"},
    {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"}]})";
    auto palm = Resources::Load<Mesh>("Models/hand.gltf#Palm");
    ASSERT_NE(palm, nullptr);
    // Both nodes use the same mesh: vertices 0 to 2 are the palm's and 3 to 5 the tip's.
    ASSERT_EQ(palm->vertices().size(), 6u);
    EXPECT_EQ(palm->name, "Palm");
    EXPECT_EQ(palm->vertices()[1], Vector3(-1, 0, 0));  // the palm's own translation is left out
    EXPECT_EQ(palm->vertices()[5], Vector3(0, 6, 0));   // the tip keeps its place on the palm
    ASSERT_EQ(palm->colors().size(), 6u);
    // Vertex 4 belongs to the tip, so children's colours must be appended in step with their
    // vertices. The source has three components; alpha becomes 1.
    EXPECT_EQ(palm->colors()[4], Color(0, 0, 1, 1));
    auto tip = Resources::Load<Mesh>("Models/hand#Tip");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->vertices().size(), 3u);
    // Asked for alone, the tip loses its own offset as well: (0,1,0), not (0,6,0) as on the palm.
    EXPECT_EQ(tip->vertices()[2], Vector3(0, 1, 0));
    Debug::Capture log;
    EXPECT_EQ(Resources::Load<Mesh>("Models/hand#Wrist"), nullptr);
    EXPECT_TRUE(log.Contains("Models/hand.gltf\" has no node \"Wrist\""));
}

// A part's <part>_LOD1 sibling becomes its level of detail, its triangles under the part's
// sub-mesh of the same material; a cut with a material the part lacks is refused by name.
TEST_F(GltfTest, PartsTakeTheirCoarserSiblingsAsLevelsOfDetail) {
    std::ofstream(dir_ + "/assets/Models/bug.gltf") << R"({
  "asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0, 1, 2, 3]}],
  "nodes": [{"name": "Body", "mesh": 0}, {"name": "Body_LOD1", "mesh": 1, "translation": [0, 3, 0]},
            {"name": "Leg", "mesh": 1}, {"name": "Leg_LOD1", "mesh": 2}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0},
                             {"attributes": {"POSITION": 0}, "indices": 1, "material": 1}]},
             {"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 1}]},
             {"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]}],
  "materials": [{}, {}],
  "buffers": [{"uri": "tri.bin", "byteLength": 80}],
  "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 72}, {"buffer": 0, "byteOffset": 72, "byteLength": 6}],
  "accessors": [
    {"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]},
    {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"}]})";
    auto body = Resources::Load<Mesh>("Models/bug.gltf#Body");
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->lods.size(), 1u);
    const Mesh& far = *body->lods[0].mesh;
    EXPECT_EQ(body->lods[0].screenHeight, kLodScreenHeights[0]);
    EXPECT_EQ(&body->ForScreenHeight(0.01f), &far);
    EXPECT_EQ(&body->ForScreenHeight(0.5f), body.get());
    ASSERT_EQ(far.subMeshCount(), 2);
    // The cut has only the second material, yet the first slot stays as an empty sub-mesh, so
    // sub-mesh numbers still match the part's materials.
    EXPECT_EQ(far.subMeshes()[0].indexCount, 0u);
    EXPECT_EQ(far.subMeshes()[1].indexCount, 3u);
    EXPECT_EQ(far.materials, body->materials);
    EXPECT_EQ(far.vertices()[2], Vector3(0, 1, 0));  // in its own frame, like the part
    Debug::Capture log;
    auto leg = Resources::Load<Mesh>("Models/bug.gltf#Leg");
    // A refused level costs only the level: Leg uses the second material and its cut the first,
    // but the part itself still loads.
    ASSERT_NE(leg, nullptr);
    EXPECT_TRUE(leg->lods.empty());
    EXPECT_TRUE(log.Contains("level of detail \"Leg_LOD1\" uses a material the part does not"));
}

TEST_F(GltfTest, FilesOutsideTheAssetRootAreRefused) {
    // From assets/Models, two steps up lead to the temporary folder, where SetUp put this file.
    WriteModel("escape", "../../outside.bin");
    Debug::Capture log;
    EXPECT_EQ(Resources::Load<Mesh>("Models/escape"), nullptr);
    EXPECT_TRUE(log.Contains("outside the asset root"));
}

}  // namespace
}  // namespace sk
