#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GlTestWindow.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/render/UiDrawList.h"
#include "platform/render/gl/GlSurfacePrograms.h"
#include "support/EngineFixture.h"

namespace sk {
namespace {

constexpr int kW = 360, kH = 640;

std::shared_ptr<Material> Solid(Color c, bool lit = true) {
    auto m = std::make_shared<Material>();
    m->color = c;
    m->lit = lit;
    return m;
}

MeshRenderer* Shape(const char* name, PrimitiveType type, Vector3 pos, Vector3 scale, std::shared_ptr<Material> mat) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetPosition(pos);
    g->transform()->SetLocalScale(scale);
    auto* r = g->AddComponent<MeshRenderer>();
    r->mesh = Mesh::Primitive(type);
    r->materials = {std::move(mat)};
    return r;
}

bool Near(Color a, Color b, float tol = 0.12f) {
    return std::abs(a.r - b.r) < tol && std::abs(a.g - b.g) < tol && std::abs(a.b - b.b) < tol;
}
float Luma(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

class RenderTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gl_ = test::GlTestWindow::Get(kW, kH);
        if (gl_) Engine::AddSystem(gl_->renderer.get());
    }
    void TearDown() override {
        for (int id : painters_) UiDrawList::RemovePainter(id);
        EngineFixture::TearDown();
    }
    Camera* MainCamera(Vector3 pos, Vector3 lookAt) {
        GameObject* g = GameObject::Create("Main Camera");
        g->SetTag("MainCamera");
        g->transform()->SetPosition(pos);
        g->transform()->LookAt(lookAt);
        auto* cam = g->AddComponent<Camera>();
        cam->backgroundColor = Color(0.1f, 0.1f, 0.3f, 1);
        return cam;
    }
    Vector2 ScreenOf(Camera* cam, Vector3 world) {
        Vector3 s = cam->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    FrameImage Frame() {
        Step();
        FrameImage img;
        EXPECT_TRUE(gl_->renderer->Capture(img));
        return img;
    }
    Color At(const FrameImage& img, Vector2 p) {
        return img.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    void Keep(const FrameImage& img, const std::string& name) {
        img.SavePng(std::string(SKITTER_BINARY_DIR) + "/" + name);
    }

    test::GlTestWindow* gl_ = nullptr;
    std::vector<int> painters_;
};

// Lit boxes on a floor with a shadow, a textured quad, an outlined box, particles, a second camera
// drawing into a texture that the interface shows, and a clipped interface rectangle.
TEST_F(RenderTest, SmallSceneShowsEachFeatureAtKnownPixels) {
    SK_REQUIRE_GL(gl, kW, kH);
    Camera* cam = MainCamera({0, 2.2f, -5.5f}, {0, 0.6f, 0});
    ASSERT_EQ(Screen::width(), kW);

    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetRotation(Quaternion::Euler(50, 160, 0));  // down and towards the camera
    auto* light = sun->AddComponent<Light>();
    light->shadows = LightShadows::Soft;
    light->intensity = 0.9f;
    auto* amb = GameObject::Create("Ambient")->AddComponent<Light>();
    amb->type = LightType::Ambient;
    amb->color = Color(0.35f, 0.35f, 0.4f);
    amb->groundColor = Color(0.25f, 0.25f, 0.25f);

    Shape("Floor", PrimitiveType::Plane, {0, 0, 0}, {1, 1, 1}, Solid(Color(0.8f, 0.8f, 0.8f)));
    Shape("Red", PrimitiveType::Cube, {-1.3f, 0.5f, 0}, Vector3::one, Solid(Color(0.9f, 0.15f, 0.1f)));
    MeshRenderer* green = Shape("Green", PrimitiveType::Cube, {1.3f, 0.5f, 0}, Vector3::one, Solid(Color(0.1f, 0.8f, 0.2f)));
    auto* outline = green->gameObject()->AddComponent<Outline>();
    outline->outlineLayer = 1;
    outline->outlineColor = Color(1, 0.9f, 0, 1);
    outline->outlineWidth = 5;

    // Four texels: red, green / blue, yellow (top row first), drawn unlit on a quad facing us.
    auto checker = std::make_shared<Texture2D>(2, 2);
    const uint8_t px[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 0, 255};
    checker->SetPixels(px);
    checker->filterMode = FilterMode::Point;
    auto texMat = Solid(Color::white, false);
    texMat->mainTexture = checker;
    MeshRenderer* quad = Shape("Quad", PrimitiveType::Quad, {0, 2.1f, 0}, {1.2f, 1.2f, 1}, texMat);
    quad->castShadows = false;

    // A magenta box on layer 5, seen only by a camera drawing into a texture, above its centre.
    MeshRenderer* hidden = Shape("Hidden", PrimitiveType::Cube, {20, 0.6f, 0}, {0.5f, 0.5f, 0.5f}, Solid(Color::magenta, false));
    hidden->gameObject()->SetLayer(5);
    cam->cullingMask = ~(1 << 5);
    GameObject* rtCamObj = GameObject::Create("Model Camera");
    rtCamObj->transform()->SetPosition({20, 0, -3});
    auto* rtCam = rtCamObj->AddComponent<Camera>();
    rtCam->cullingMask = 1 << 5;
    rtCam->backgroundColor = Color(0, 0, 0, 1);
    auto rt = std::make_shared<RenderTexture>(64, 64);
    rtCam->targetTexture = rt;
    painters_.push_back(UiDrawList::AddPainter([rt](UiDrawList& list) {
        list.AddRect(Rect(10, 10, 100, 100), Rect(0, 0, 1, 1), Color::white, rt);
        list.PushClip(Rect(250, 10, 50, 100));
        list.AddRect(Rect(200, 10, 100, 100), Color(0, 1, 1, 1));  // only its right half shows
        list.PopClip();
    }));

    // Two still particles: an orange dot blended by alpha over the floor, and a blue one added
    // to the background.
    auto particle = [&](Vector3 at, Color c, std::shared_ptr<Material> mat) {
        GameObject* g = GameObject::Create("Sparks");
        g->transform()->SetPosition(at);
        auto* ps = g->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->shapeRadius = 0;
        ps->startSpeed = 0;
        ps->startSize = 0.5f;
        ps->startColor = c;
        ps->Emit(1);
        if (mat) g->AddComponent<ParticleSystemRenderer>()->material = std::move(mat);
    };
    particle({0, 0.3f, -1.5f}, Color(1, 0.5f, 0, 1), nullptr);
    auto glow = Solid(Color::white, false);
    glow->additive = true;
    particle({-1.5f, 3.2f, 0}, Color(0, 0, 0.6f, 1), glow);

    FrameImage img = Frame();
    Keep(img, "render_small_scene.png");

    EXPECT_TRUE(Near(At(img, ScreenOf(cam, {0, 0.3f, -1.5f})), Color(1, 0.5f, 0))) << "alpha particle";
    Color glowPx = At(img, ScreenOf(cam, {-1.5f, 3.2f, 0}));
    EXPECT_NEAR(glowPx.b, 0.9f, 0.1f) << "additive particle on the background";
    EXPECT_NEAR(glowPx.r, 0.1f, 0.05f);

    Color red = At(img, ScreenOf(cam, {-1.3f, 0.5f, -0.5f}));
    EXPECT_GT(red.r, 0.15f) << "red box front face";
    EXPECT_GT(red.r, 3 * std::max(red.g, red.b));
    Color greenFace = At(img, ScreenOf(cam, {1.3f, 0.5f, -0.5f}));
    EXPECT_GT(greenFace.g, 0.15f) << "green box front face";
    EXPECT_GT(greenFace.g, 3 * std::max(greenFace.r, greenFace.b));

    // The outline: going up from the green box's top edge, the first pixels past the box are
    // the outline colour, and the background returns within a few pixels more.
    Vector2 p = ScreenOf(cam, {1.3f, 0.5f, -0.5f});
    int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    auto isGreen = [&](Color c) { return c.g > 3 * std::max(c.r, c.b); };
    while (y < kH && isGreen(img.GetPixel(x, y))) ++y;
    EXPECT_TRUE(Near(img.GetPixel(x, y + 1), Color(1, 0.9f, 0))) << "outline above the box";
    EXPECT_FALSE(Near(img.GetPixel(x, y + 12), Color(1, 0.9f, 0))) << "outline is a few pixels wide";

    // Texture orientation: the image's first row is the quad's top.
    auto texel = [&](float u, float v) {
        return At(img, ScreenOf(cam, {(u - 0.5f) * 1.2f, 2.1f + (0.5f - v) * 1.2f, 0}));
    };
    EXPECT_TRUE(Near(texel(0.25f, 0.25f), Color::red));
    EXPECT_TRUE(Near(texel(0.75f, 0.25f), Color::green));
    EXPECT_TRUE(Near(texel(0.25f, 0.75f), Color::blue));
    EXPECT_TRUE(Near(texel(0.75f, 0.75f), Color(1, 1, 0)));

    // The shadow of the red box falls towards the camera; the floor beside it is lit.
    Color shaded = At(img, ScreenOf(cam, {-1.3f, 0, -0.9f}));
    Color lit = At(img, ScreenOf(cam, {0, 0, -0.9f}));
    EXPECT_LT(Luma(shaded), Luma(lit) * 0.8f);

    // The texture camera's picture in the interface, upright: magenta above the middle, its
    // black background below; the main camera does not draw layer 5.
    EXPECT_TRUE(Near(img.GetPixel(60, 60 + 12), Color::magenta)) << "box just above the centre";
    EXPECT_TRUE(Near(img.GetPixel(60, 20), Color::black)) << "background at the bottom";
    EXPECT_FALSE(Near(At(img, ScreenOf(cam, {20, 0.6f, 0})), Color::magenta));

    // The clip rectangle keeps the left half of the cyan rectangle out.
    EXPECT_TRUE(Near(img.GetPixel(275, 60), Color::cyan));
    EXPECT_FALSE(Near(img.GetPixel(225, 60), Color::cyan));
}

// A coarser 3D view still covers the whole screen, stretched, with each thing where it was, and
// the interface over it keeps the screen's own pixels (a one-pixel line stays one pixel wide).
// The last scale is the screen's again: nothing is left over from the smaller views.
TEST_F(RenderTest, CoarserViewIsStretchedUnderASharpInterface) {
    SK_REQUIRE_GL(gl, kW, kH);
    Camera* cam = MainCamera({0, 1, -5}, Vector3::zero);
    cam->backgroundColor = Color::blue;
    Shape("Box", PrimitiveType::Cube, Vector3::zero, Vector3::one, Solid(Color::red, false));
    painters_.push_back(UiDrawList::AddPainter([](UiDrawList& list) {
        list.AddRect(Rect(40, 300, 1, 200), Color::white);
    }));
    for (float scale : {0.5f, 0.75f, 1.0f}) {
        SCOPED_TRACE(scale);
        RenderSettings::viewScale = scale;
        FrameImage img = Frame();
        RenderSettings::viewScale = 1;
        ASSERT_EQ(img.width, kW);
        EXPECT_TRUE(Near(At(img, ScreenOf(cam, Vector3::zero)), Color::red)) << "the box in the middle";
        EXPECT_TRUE(Near(img.GetPixel(kW - 2, kH - 2), Color::blue)) << "the far corner of the view";
        EXPECT_TRUE(Near(img.GetPixel(2, 2), Color::blue));
        EXPECT_TRUE(Near(img.GetPixel(40, 400), Color::white)) << "the interface's line";
        EXPECT_TRUE(Near(img.GetPixel(41, 400), Color::blue)) << "the line is one pixel wide";
        EXPECT_TRUE(Near(img.GetPixel(39, 400), Color::blue));
    }
}

// A resized window updates Screen, and the next frame and its capture have the new size.
TEST_F(RenderTest, ResizedWindowDrawsAtItsNewSize) {
    SK_REQUIRE_GL(gl, kW, kH);
    MainCamera({0, 1, -5}, Vector3::zero)->backgroundColor = Color::red;
    gl->window->SetSize(200, 300);
    EXPECT_EQ(Screen::width(), 200);
    EXPECT_EQ(Screen::height(), 300);
    FrameImage img = Frame();
    EXPECT_EQ(img.width, 200);
    EXPECT_EQ(img.height, 300);
    EXPECT_TRUE(Near(img.GetPixel(199, 299), Color::red));
    gl->window->SetSize(kW, kH);
}

// A glyph atlas changes a few glyphs at a time and uploads only that part: the part lands where
// it was written (rows from the top), and what was uploaded before stays.
TEST_F(RenderTest, ChangedPartOfATextureReachesTheScreen) {
    SK_REQUIRE_GL(gl, kW, kH);
    MainCamera({0, 1, -5}, Vector3::zero)->backgroundColor = Color::blue;
    for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::Alpha8}) {
        SCOPED_TRACE(format == TextureFormat::RGBA32 ? "RGBA32" : "Alpha8");
        auto tex = std::make_shared<Texture2D>(64, 64, format);
        tex->Fill(255, 255, 255, 255);
        int id = UiDrawList::AddPainter([tex](UiDrawList& list) {
            list.AddRect(Rect(0, 0, 128, 128), Rect(0, 0, 1, 1), Color::white, tex);
        });
        Frame();
        std::vector<uint8_t> clear(32 * 32 * tex->bytesPerPixel(), 0);
        tex->SetPixels(0, 0, 32, 32, clear.data());  // the image's top-left quarter
        FrameImage img = Frame();
        UiDrawList::RemovePainter(id);
        EXPECT_TRUE(Near(img.GetPixel(32, 96), Color::blue)) << "the cleared quarter, top left on screen";
        for (Vector2 kept : {Vector2(96, 96), Vector2(32, 32), Vector2(96, 32)})
            EXPECT_TRUE(Near(At(img, kept), Color::white)) << kept.x << ", " << kept.y;
    }
}

// Surfaces get programs of only the features they use; every set must build.
TEST_F(RenderTest, EverySurfaceProgramBuilds) {
    SK_REQUIRE_GL(gl, kW, kH);
    gl->window->MakeCurrent();
    gl::GlSurfacePrograms programs;
    std::string error;
    ASSERT_TRUE(programs.Init(gl->window->shaderHeader(), error)) << error;
    for (unsigned f = 0; f <= gl::kAllSurfaceFeatures; ++f) {
        programs.BeginPass();
        bool fresh = false;
        EXPECT_NE(programs.Use(f, fresh), nullptr) << "features " << f;
        EXPECT_TRUE(fresh);
    }
}

// Boxes of one mesh in different looks are one instanced draw, and each keeps its own look;
// a box in another shape of surface (textured) is a draw of its own.
TEST_F(RenderTest, PartsOfOneMeshAreOneDrawInTheirOwnLooks) {
    SK_REQUIRE_GL(gl, kW, kH);
    Camera* cam = MainCamera({0, 0, -6}, Vector3::zero);
    auto white = std::make_shared<Texture2D>(1, 1);
    const uint8_t px[4] = {255, 255, 255, 255};
    white->SetPixels(px);
    struct Case {
        float x;
        Color color, emission;
        bool textured;
    } cases[] = {
        {-1.5f, Color(0.9f, 0.1f, 0.1f), Color::black, false},
        {-0.5f, Color(0.1f, 0.8f, 0.2f), Color::black, false},
        {0.5f, Color(0.2f, 0.2f, 0.2f), Color(0, 0, 0.7f), false},  // emission added to its colour
        {1.5f, Color(0.9f, 0.9f, 0.1f), Color::black, true},
    };
    for (const Case& c : cases) {
        auto m = Solid(c.color, false);
        m->emission = c.emission;
        if (c.textured) m->mainTexture = white;
        Shape("Box", PrimitiveType::Cube, {c.x, 0, 0}, {0.6f, 0.6f, 0.6f}, m);
    }
    FrameImage img = Frame();
    for (const Case& c : cases) {
        Color want(c.color.r + c.emission.r, c.color.g + c.emission.g, c.color.b + c.emission.b);
        EXPECT_TRUE(Near(At(img, ScreenOf(cam, {c.x, 0, -0.3f})), want, 0.04f)) << "box at x " << c.x;
    }
    EXPECT_EQ(gl->renderer->stats().drawCalls, 2);
    EXPECT_EQ(gl->renderer->stats().triangles, 4 * 12);
}

// The shadow map covers what the cameras see, wherever in the view: boxes near and far, left
// and right, each shade the floor in front of them, and so does one out of the main view seen
// only by a camera drawing into a texture.
TEST_F(RenderTest, ShadowsFallWhereverACameraLooks) {
    SK_REQUIRE_GL(gl, kW, kH);
    Camera* cam = MainCamera({0, 4, -6}, {0, 0, 0});
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetRotation(Quaternion::Euler(50, 160, 0));  // shadows fall towards the camera
    auto* light = sun->AddComponent<Light>();
    light->shadows = LightShadows::Soft;
    Shape("Floor", PrimitiveType::Plane, {0, 0, 0}, Vector3::one, Solid(Color(0.8f, 0.8f, 0.8f)));
    // Boxes where the view meets the floor near its corners and at its middle.
    std::vector<Vector3> spots;
    for (Vector2 v : {Vector2(0.3f, 0.15f), Vector2(0.7f, 0.15f), Vector2(0.5f, 0.35f), Vector2(0.3f, 0.55f),
                      Vector2(0.7f, 0.55f)}) {
        Ray ray = cam->ViewportPointToRay(Vector3(v.x, v.y, 0));
        Vector3 floor = ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
        spots.push_back(floor + Vector3(0, 0.25f, 0.45f));
        Shape("Box", PrimitiveType::Cube, spots.back(), {0.5f, 0.5f, 0.5f}, Solid(Color::white));
    }

    // Below the main view, under the camera: a box on a floor of its own that the texture
    // camera shows.
    Vector3 aside{0, 0.25f, -7.5f};
    Shape("Aside", PrimitiveType::Cube, aside, {0.5f, 0.5f, 0.5f}, Solid(Color::white));
    Shape("Side Floor", PrimitiveType::Plane, {0, 0, -8}, {0.3f, 1, 0.3f}, Solid(Color(0.8f, 0.8f, 0.8f)));
    GameObject* rtCamObj = GameObject::Create("Side Camera");
    rtCamObj->transform()->SetPosition(aside + Vector3(0, 2.5f, -2.5f));
    rtCamObj->transform()->LookAt(aside + Vector3(0, -0.25f, -0.6f));
    auto* rtCam = rtCamObj->AddComponent<Camera>();
    auto rt = std::make_shared<RenderTexture>(128, 128);
    rtCam->targetTexture = rt;
    painters_.push_back(UiDrawList::AddPainter([rt](UiDrawList& list) {
        list.AddRect(Rect(kW - 128, kH - 128, 128, 128), Rect(0, 0, 1, 1), Color::white, rt);  // over the sky
    }));

    FrameImage img = Frame();
    for (Vector3 s : spots) {
        Color shaded = At(img, ScreenOf(cam, {s.x, 0, s.z - 0.45f}));
        Color lit = At(img, ScreenOf(cam, {s.x + (s.x < 0 ? 0.7f : -0.7f), 0, s.z - 0.45f}));  // towards the middle
        EXPECT_LT(Luma(shaded), Luma(lit) * 0.8f) << "box at " << s.x << ", " << s.z;
    }
    ASSERT_LT(cam->WorldToViewportPoint(aside).y, -0.5f) << "the side box is out of the main view";
    // The texture's pixels fill the interface's 128 x 128 top right corner one for one.
    auto inTexture = [&](Vector3 world) {
        Vector3 v = rtCam->WorldToViewportPoint(world);
        return img.GetPixel(kW - 128 + static_cast<int>(v.x * 128), kH - 128 + static_cast<int>(v.y * 128));
    };
    Vector3 shadedSide{aside.x, 0, aside.z - 0.45f}, litSide{aside.x - 0.8f, 0, aside.z - 0.45f};
    EXPECT_LT(Luma(inTexture(shadedSide)), Luma(inTexture(litSide)) * 0.8f) << "the side camera's box";
}

// While one box walks and the others stand still, every shadow is where its box is, and none is
// left where a box was: neither the walker's, nor that of a still box once it starts to move.
TEST_F(RenderTest, ShadowsFollowMovingBoxesAndStayUnderStillOnes) {
    SK_REQUIRE_GL(gl, kW, kH);
    Camera* cam = MainCamera({0, 4, -6}, {0, 0, 0});
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetRotation(Quaternion::Euler(50, 160, 0));  // shadows fall towards the camera
    sun->AddComponent<Light>()->shadows = LightShadows::Soft;
    Shape("Floor", PrimitiveType::Plane, {0, 0, 0}, Vector3::one, Solid(Color(0.8f, 0.8f, 0.8f)));
    Transform* still = Shape("Still", PrimitiveType::Cube, {-1, 0.25f, 0}, {0.5f, 0.5f, 0.5f}, Solid(Color::white))->transform();
    Transform* walker = Shape("Walker", PrimitiveType::Cube, {1, 0.25f, -1}, {0.5f, 0.5f, 0.5f}, Solid(Color::white))->transform();
    auto shaded = [&](const FrameImage& img, Vector3 box) {
        Color under = At(img, ScreenOf(cam, {box.x, 0, box.z - 0.45f}));
        Color beside = At(img, ScreenOf(cam, {box.x + (box.x < 0 ? 0.7f : -0.7f), 0, box.z - 0.45f}));
        return Luma(under) < Luma(beside) * 0.8f;
    };
    const Vector3 stillAt = still->position(), walkedFrom = walker->position();
    FrameImage img;
    for (int f = 0; f < 60; ++f) {  // long enough for the still box to count as still
        walker->SetPosition(walkedFrom + Vector3(0, 0, 0.03f * static_cast<float>(f)));
        img = Frame();
    }
    EXPECT_TRUE(shaded(img, stillAt)) << "the still box";
    EXPECT_TRUE(shaded(img, walker->position())) << "the walker where it is";
    EXPECT_FALSE(shaded(img, walkedFrom)) << "the walker where it was";

    still->SetPosition(stillAt + Vector3(0, 0, 1.5f));
    img = Frame();
    EXPECT_TRUE(shaded(img, still->position())) << "the still box where it went";
    EXPECT_FALSE(shaded(img, stillAt)) << "the still box where it was";
}

// A matte box with no sun: a red point light in front of it reddens the face it lights, and
// the program without point lights is back when the light goes.
TEST_F(RenderTest, PointLightsReachMatteSurfaces) {
    SK_REQUIRE_GL(gl, kW, kH);
    Camera* cam = MainCamera({0, 0.5f, -4}, {0, 0.5f, 0});
    auto matte = Solid(Color::white);
    matte->smoothness = 0;
    Shape("Box", PrimitiveType::Cube, {0, 0.5f, 0}, Vector3::one, matte);
    auto* amb = GameObject::Create("Ambient")->AddComponent<Light>();
    amb->type = LightType::Ambient;
    amb->color = amb->groundColor = Color(0.1f, 0.1f, 0.1f);
    GameObject* lamp = GameObject::Create("Lamp");
    lamp->transform()->SetPosition({0, 0.5f, -1.2f});
    auto* point = lamp->AddComponent<Light>();
    point->type = LightType::Point;
    point->color = Color::red;
    point->range = 3;
    point->intensity = 1;
    Vector2 face = ScreenOf(cam, {0, 0.5f, -0.5f});
    Color lit = At(Frame(), face);
    lamp->SetActive(false);
    Color dark = At(Frame(), face);
    EXPECT_GT(lit.r, dark.r + 0.3f);
    EXPECT_NEAR(lit.g, dark.g, 0.05f);
}

TEST(NullRendererTest, DrawsNothingAndSaysSo) {
    auto r = Renderer::CreateNull();
    r->Render();
    EXPECT_EQ(r->framesDrawn(), 1);
    Debug::Capture log;
    EXPECT_FALSE(r->SaveScreenshot("/tmp/never.png"));
    EXPECT_TRUE(log.Contains("no frame"));
}

}  // namespace
}  // namespace sk
