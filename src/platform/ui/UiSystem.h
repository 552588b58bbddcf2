#pragma once
#include <cstdint>
#include <functional>

#include "platform/core/Engine.h"
#include "platform/math/Matrix4x4.h"

namespace sk {

class Canvas;
class Graphic;
class UiDrawList;

// The interface's part of the frame: fits the canvases to the screen, lays out layout groups,
// dispatches pointer events (after Update, before LateUpdate) and paints the canvases into the
// renderer's interface list. Construct it after Engine::Init (it adds itself to the engine and
// answers Input's "pointer over a widget" question) and keep it for the run.
class UiSystem final : public EngineSystem {
public:
    UiSystem();
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    void OnFrameBegin() override;
    void OnAnimate() override;
    void OnSceneUnloading() override;

    // Fits every root canvas and runs every layout group (before hit-testing and drawing).
    // Skipped when no rectangle, layout group, canvas or the screen changed since the last pass.
    static void UpdateLayout();
    // Layout passes run so far (tests and benchmarks watch it).
    static uint64_t layoutPasses() { return passes_; }
    // Draws the enabled root canvases, bottom first.
    static void Paint(UiDrawList& list);
    // Visits the canvas's active, enabled graphics in drawing order (sibling order, depth first),
    // each with the screen rectangle it is clipped to by the scroll views above it, if any.
    static void ForEachGraphic(Canvas* canvas, const std::function<void(Graphic*, const Rect* clip)>& visit);

private:
    int painter_ = 0;
    static inline uint64_t passes_ = 0;
};

}  // namespace sk
