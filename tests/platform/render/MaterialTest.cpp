#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/io/Document.h"
#include "platform/io/Resources.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "support/EngineFixture.h"

namespace sk {
namespace {

class MaterialTest : public test::TempAssetsFixture {
protected:
    void SetUp() override {
        TempAssetsFixture::SetUp();
        std::filesystem::create_directories(root_ + "/Materials");
    }
    GameObject* Load(const std::string& doc) {
        std::vector<GameObject*> roots;
        Document::LoadText(doc, "Scenes/Test.json", World::ActiveScene(), &roots);
        return roots.empty() ? nullptr : roots.front();
    }
};

// A renderer's own material is a copy made once; the shared one and other renderers keep theirs,
// and a copy of the object makes its own instance rather than sharing the original's.
TEST_F(MaterialTest, OwnInstanceIsMadeOnceAndNeverShared) {
    auto shared = std::make_shared<Material>();
    shared->color = Color::white;
    GameObject* a = GameObject::Create("A");
    auto* ra = a->AddComponent<SkinnedMeshRenderer>();
    ra->materials = {shared};
    auto* rb = GameObject::Create("B")->AddComponent<MeshRenderer>();
    rb->materials = {shared};

    std::shared_ptr<Material> own = ra->material();
    own->SetColor("_Color", Color::red);
    EXPECT_EQ(ra->material(), own);
    EXPECT_EQ(ra->sharedMaterial(), own);
    EXPECT_EQ(shared->color, Color::white);
    EXPECT_EQ(rb->sharedMaterial(), shared);

    // Swapping in a shared material and back, as a death flash does, keeps the remembered instance.
    auto flash = std::make_shared<Material>();
    ra->SetMaterial(flash);
    EXPECT_EQ(ra->sharedMaterial(), flash);
    ra->SetMaterial(own);
    EXPECT_EQ(ra->material(), own);

    GameObject* copy = Instantiate(a);
    auto* rc = copy->GetComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(rc->sharedMaterial(), own);  // copied as a shared reference
    EXPECT_NE(rc->material(), own);        // and instanced on first access
    EXPECT_EQ(rc->material()->color, Color::red);
    EXPECT_EQ(own->GetColor("_Color"), Color::red);
}

// Documents name materials by path or write them inline; a bad field is one error line naming
// the document, the object and the field, and nothing crashes.
TEST_F(MaterialTest, DocumentsLoadMaterialsByPathAndInline) {
    Write("Materials/Wood.json", R"({"color": [0.6, 0.4, 0.2, 1], "smoothness": 0.5, "emission": "#102030"})");
    Write("Materials/Broken.json", R"({"color": "brown", "lit": false})");
    Debug::Capture log;
    GameObject* g = Load(R"({"objects": [
        {"name": "Table", "components": [{"type": "MeshRenderer", "mesh": "primitive:box",
            "materials": ["Materials/Wood", {"color": [1, 0, 0, 0.5], "lit": false}, "Materials/Broken"]}]},
        {"name": "Chair", "components": [{"type": "MeshRenderer", "materials": [{"colour": [1, 1, 1, 1]}]}]}]})");
    ASSERT_NE(g, nullptr);
    auto* r = g->GetComponent<MeshRenderer>();
    ASSERT_EQ(r->materials.size(), 3u);
    EXPECT_EQ(r->mesh, Mesh::Primitive(PrimitiveType::Cube));
    EXPECT_NEAR(r->materials[0]->color.g, 0.4f, 1e-6f);
    EXPECT_NEAR(r->materials[0]->emission.b, 0x30 / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(r->materials[0]->GetFloat("_Glossiness"), 0.5f);
    EXPECT_FALSE(r->materials[1]->lit);
    EXPECT_TRUE(r->materials[1]->blended());
    EXPECT_EQ(Resources::Load<Material>("Materials/Wood"), r->materials[0]);  // one instance per asset

    // The broken file still gives a material, its bad colour left at the default.
    EXPECT_EQ(r->materials[2]->color, Color::white);
    EXPECT_FALSE(r->materials[2]->lit);
    EXPECT_TRUE(log.Contains("Materials/Broken.json: color:"));
    EXPECT_TRUE(log.Contains("Chair"));
    EXPECT_TRUE(log.Contains("colour"));
}

TEST_F(MaterialTest, TexturesLoadFromImagesAndSubRectanglesStayInside) {
    Texture2D atlas(4, 4, TextureFormat::Alpha8);
    const uint8_t glyph[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    uint32_t before = atlas.revision();
    atlas.SetPixels(2, 2, 3, 3, glyph);  // hangs over the right and bottom edges
    EXPECT_GT(atlas.revision(), before);
    EXPECT_EQ(atlas.GetPixel(2, 2) & 0xFF, 1u);
    EXPECT_EQ(atlas.GetPixel(3, 3) & 0xFF, 5u);
    EXPECT_EQ(atlas.GetPixel(1, 1) & 0xFF, 0u);
    atlas.SetPixels(-1, -1, 3, 3, glyph);  // hangs over the top-left corner
    EXPECT_EQ(atlas.GetPixel(0, 0) & 0xFF, 5u);

    Debug::Capture log;
    Write("Materials/Bad.png", "not an image");
    EXPECT_EQ(Resources::Load<Texture2D>("Materials/Bad"), nullptr);
    EXPECT_TRUE(log.Contains("Materials/Bad.png"));
}

}  // namespace
}  // namespace sk
