#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Vector2.h"

namespace sk {

class RectTransform;

// A screen-space interface root. It scales a layout made for `referenceResolution` to the screen:
// the scale factor blends the width ratio and the height ratio in log space by
// `matchWidthOrHeight` (0 = match the width, 1 = match the height, 0.5 = between), so
// scale = 2^lerp(log2(W / refW), log2(H / refH), match). Its rectangle is then the screen size
// divided by the scale, centred on the screen, and its children's world positions are screen
// pixels. Root canvases draw in `sortingOrder` (higher on top); a canvas nested in another
// canvas is laid out and drawn as part of its parent.
class Canvas : public Behaviour {
public:
    Vector2 referenceResolution{720, 1280};
    float matchWidthOrHeight = 0;
    // Instead of the blend: scale = min(W / refW, H / refH), so the whole reference rectangle
    // stays on screen (a portrait layout in a landscape window) and the canvas only grows.
    bool expand = false;
    int sortingOrder = 0;
    // Multiplies the font size of every text under this root canvas at layout and draw time, so
    // text made or shown later follows it and no stored size is ever scaled twice.
    float textScale = 1;
    // Lays out in the screen's safe area (Screen::SafeArea: minus the platform's insets and the
    // banner) instead of the whole screen; the scale then fits the reference to that area.
    bool safeArea = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    ~Canvas() override;

    float scaleFactor() const { return scaleFactor_; }
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    RectTransform* rectTransform() const;

    // Fits the canvas to a screen of this size (the interface system calls it every frame).
    void FitToScreen(int width, int height);
    // A screen point in canvas units from the canvas rectangle's bottom-left corner (where
    // children anchored at (0, 0) place themselves).
    Vector2 ScreenToCanvasPoint(Vector2 screen) const;
    static float ScaleFor(Vector2 reference, float match, int width, int height);

    // Enabled root canvases, bottom first (sortingOrder, then the order they were enabled in),
    // into `out` (a list the caller keeps, so that a frame allocates nothing).
    static void RootCanvases(std::vector<Canvas*>& out);

private:
    float scaleFactor_ = 1;
};

}  // namespace sk
