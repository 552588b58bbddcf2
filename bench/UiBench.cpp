/*
 * Times the user interface on one fixed canvas: layout with a pointer lookup when nothing changes,
 * layout after a change, and painting into a draw list. Each benchmark starts the engine, sets a
 * 720 x 1280 screen, creates a UiSystem and then builds the canvas, all before its loop.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Screen.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace sk {
namespace {

// A HUD-sized canvas: 20 panels of 15 images (one in three with a label), 300 widgets in all.
GameObject* BuildCanvas() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    for (int p = 0; p < 20; ++p) {
        GameObject* panel = GameObject::Create("Panel" + std::to_string(p), canvas->transform());
        auto* prt = panel->AddComponent<RectTransform>();
        prt->SetSizeDelta({600, 60});
        // Panels are 60 high and 62 apart, running from -600 for the first to 578 for the last, so
        // they do not overlap.
        prt->SetAnchoredPosition({0, -600.0f + p * 62});
        for (int i = 0; i < 15; ++i) {
            GameObject* item = GameObject::Create("Item", panel->transform());
            auto* rt = item->AddComponent<RectTransform>();
            rt->SetSizeDelta({36, 36});
            rt->SetAnchoredPosition({-280.0f + i * 40, 0});
            item->AddComponent<Image>();
            // Items 0, 3, 6, 9 and 12 get a label, which makes 100 over the 20 panels; the text
            // mixes Latin and Chinese characters.
            if (i % 3 == 0) item->AddComponent<Text>()->text = "Level 12 关卡";
        }
    }
    return canvas;
}

void BM_UiLayoutAndRaycast300(benchmark::State& state) {
    Debug::SetEcho(false);
    Engine::Init();
    Screen::SetSize(720, 1280);
    UiSystem ui;
    BuildCanvas();
    float x = 0;
    for (auto _ : state) {
        UiSystem::UpdateLayout();
        // The point moves 7 to the right each pass and returns to 0 after 707, so it sweeps across
        // at half the screen height and never leaves the 720 wide screen.
        x = x > 700 ? 0 : x + 7;
        benchmark::DoNotOptimize(EventSystem::RaycastTop({x, 640}));
    }
    Engine::Shutdown();
}
BENCHMARK(BM_UiLayoutAndRaycast300)->Unit(benchmark::kMicrosecond);

// The same layout with one rectangle changed before each pass, so that no pass is skipped.
void BM_UiLayoutAfterAChange300(benchmark::State& state) {
    Debug::SetEcho(false);
    Engine::Init();
    Screen::SetSize(720, 1280);
    UiSystem ui;
    auto* panel = BuildCanvas()->transform()->GetChild(0)->gameObject()->GetComponent<RectTransform>();
    uint64_t before = UiSystem::layoutPasses();
    float width = 600;
    for (auto _ : state) {
        // Goes 601, 600, 601 and so on, so the size set is never the one already there.
        width = width > 600 ? 600 : 601;
        panel->SetSizeDelta({width, 60});
        UiSystem::UpdateLayout();
    }
    // Layout passes per iteration: 1 means one pass for each change on average.
    state.counters["passes"] = static_cast<double>(UiSystem::layoutPasses() - before) /
                               static_cast<double>(state.iterations());
    Engine::Shutdown();
}
BENCHMARK(BM_UiLayoutAfterAChange300)->Unit(benchmark::kMicrosecond);

void BM_UiPaint300(benchmark::State& state) {
    Debug::SetEcho(false);
    Engine::Init();
    Screen::SetSize(720, 1280);
    UiSystem ui;
    BuildCanvas();
    UiDrawList list;
    for (auto _ : state) {
        list.Clear();
        UiSystem::Paint(list);
        benchmark::DoNotOptimize(list.vertices().data());
    }
    state.counters["quads"] = static_cast<double>(list.vertices().size() / 4);
    Engine::Shutdown();
}
BENCHMARK(BM_UiPaint300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sk
