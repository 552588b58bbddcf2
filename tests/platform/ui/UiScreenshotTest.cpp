// The interface drawn by the real renderer offscreen: a text line with Chinese characters and an
// image filled to one half, checked at known pixels (and kept as a PNG next to the build).
#include <gtest/gtest.h>

#include <cstdlib>

#include "UiFixture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

namespace sk {
namespace {

class UiScreenshotTest : public test::UiFixture {};

bool IsDark(Color c) { return c.r + c.g + c.b < 1.5f; }

TEST_F(UiScreenshotTest, ChineseTextAndHalfFilledImage) {
    setenv("MESA_SHADER_CACHE_DIR", (dataDir() + "/mesa").c_str(), 1);
    WindowOptions options;
    options.width = 360;
    options.height = 640;
    options.hidden = true;
    options.vsync = false;
    auto window = Window::Create(options);
    if (!window) GTEST_SKIP() << "no GL context can be made here";
    auto renderer = Renderer::CreateGl(*window);
    ASSERT_TRUE(renderer);
    Engine::AddSystem(renderer.get());
    Screen::SetSize(window->width(), window->height());
    ASSERT_EQ(Screen::width(), 360);

    // Reference layout 720 x 1280 on a 360 x 640 screen: half scale, centre (180, 320).
    GameObject* canvas = MakeCanvas();
    MakeImage("Paper", canvas, {0, 0}, {720, 1280})->color = Color::white;
    Image* bar = MakeImage("Bar", canvas, {0, 200}, {400, 200});  // screen x 80..280, y 370..470
    bar->color = Color::red;
    bar->type = ImageType::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->fillAmount = 0.5f;
    RectTransform* label = MakeRect("Label", canvas, {0, -200}, {700, 120});  // centre (180, 220)
    Text* text = label->gameObject()->AddComponent<Text>();
    text->text = "Skitter 你好世界";
    text->fontSize = 60;
    text->color = Color::black;
    text->alignment = TextAnchor::MiddleCenter;

    Step(2);
    FrameImage frame;
    ASSERT_TRUE(renderer->Capture(frame));
    frame.SavePng(std::string(SKITTER_BINARY_DIR) + "/ui_screenshot.png");

    Color filled = frame.GetPixel(130, 420), empty = frame.GetPixel(230, 420);
    EXPECT_GT(filled.r, 0.9f);
    EXPECT_LT(filled.g, 0.1f);
    EXPECT_GT(empty.g, 0.9f);  // white paper shows through the unfilled half

    // The Chinese glyphs come from the fallback font and leave ink where the layout put them.
    TextLayout layout = text->Layout();
    ASSERT_EQ(layout.glyphs.size(), 12u);
    const auto& ni = layout.glyphs[8];  // 你
    EXPECT_EQ(ni.glyph.face, 1);
    Vector3 pen = label->transform()->TransformPoint({ni.pen.x, ni.pen.y, 0});
    int ink = 0;
    for (int x = 0; x < 30; ++x)
        for (int y = 0; y < 30; ++y) ink += IsDark(frame.GetPixel(static_cast<int>(pen.x) + x, static_cast<int>(pen.y) + y));
    EXPECT_GT(ink, 40);
    EXPECT_FALSE(IsDark(frame.GetPixel(20, 220)));  // left of the centred line

    Engine::RemoveSystem(renderer.get());
}

}  // namespace
}  // namespace sk
