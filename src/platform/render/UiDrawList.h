#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"

namespace sk {

class Texture;

struct UiVertex {
    Vector2 position;  // screen pixels, origin bottom-left
    Vector2 uv;        // texture coordinates: (0, 0) top-left of the image, v downwards
    Color color;
};

// A run of quads that share a texture and a clip rectangle, drawn in one go.
struct UiBatch {
    std::shared_ptr<Texture> texture;  // null: plain colour
    bool clipped = false;
    Rect clip;                         // screen pixels, when clipped
    uint32_t firstQuad = 0;
    uint32_t quadCount = 0;
};

// The interface's drawing for one frame: screen-space quads, drawn after every 3D camera in the
// order they were added, with alpha blending. Textures may be Texture2D (sprites, glyph atlases in
// Alpha8) or RenderTexture (a camera's picture). Painters fill the list when the renderer asks:
//     int id = UiDrawList::AddPainter([](UiDrawList& list) { ... });
// A headless run (null renderer) never asks, and nothing else may depend on drawing.
class UiDrawList {
public:
    // Corners in order bottom-left, bottom-right, top-right, top-left (any shape: rotated,
    // skewed; a triangle repeats a corner). `uvs` are the texture coordinates of those corners.
    void AddQuad(const Vector2 (&corners)[4], const Vector2 (&uvs)[4], Color color,
                 const std::shared_ptr<Texture>& texture = nullptr);
    // Per-corner colours (gradients, fades).
    void AddQuad(const UiVertex (&vertices)[4], const std::shared_ptr<Texture>& texture = nullptr);
    // An upright rectangle in screen pixels. `uv`: x, y are the texture coordinates of the
    // rectangle's top-left corner, width and height run right and down ({0, 0, 1, 1}: the whole
    // image upright).
    void AddRect(const Rect& rect, const Rect& uv, Color color, const std::shared_ptr<Texture>& texture = nullptr);
    void AddRect(const Rect& rect, Color color) { AddRect(rect, Rect(0, 0, 1, 1), color, nullptr); }

    // Clipping to screen rectangles (masks, scroll views): a push intersects with the current one.
    void PushClip(const Rect& rect);
    void PopClip();

    void Clear();
    bool empty() const { return vertices_.empty(); }
    const std::vector<UiVertex>& vertices() const { return vertices_; }  // four per quad
    const std::vector<UiBatch>& batches() const { return batches_; }

    // Painters run in the order they were added, each frame the renderer draws the interface.
    static int AddPainter(std::function<void(UiDrawList&)> painter);
    static void RemovePainter(int id);
    // Clears `list` and lets every painter fill it (the renderer calls this).
    static void Paint(UiDrawList& list);

private:
    void Append(const UiVertex (&v)[4], const std::shared_ptr<Texture>& texture);
    std::vector<UiVertex> vertices_;
    std::vector<UiBatch> batches_;
    std::vector<Rect> clips_;
};

}  // namespace sk
