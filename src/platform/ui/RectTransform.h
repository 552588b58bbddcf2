#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace sk {

struct RectTransformFields;

// The rectangle of an interface element, laid out inside its parent's rectangle.
//
// The object's Transform stays the one source of its pose: localPosition is the pivot's place
// in the parent's space (origin at the parent's pivot), and inside a screen-space Canvas world
// positions are screen pixels. The anchored position is the pivot's offset from the anchor
// reference point (the anchors, interpolated by the pivot, inside the parent rectangle). When the
// parent rectangle changes, the anchored position is kept and the local position follows; when
// code moves the Transform, the anchored position follows the move. Documents place interface
// objects by "anchoredPosition"; an object's "position" counts only when that is left out.
class RectTransform final : public Component {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);  // keeps the anchored position, so the rectangle moves
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    // Edge offsets from the anchors: left/bottom and right/top.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

    enum class Axis { Horizontal, Vertical };
    // Sets the size along one axis without moving the anchors (sizeDelta absorbs it).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local space: its origin is the pivot.
    Rect rect() const;
    // The pivot in world space (screen pixels under a screen-space canvas).
    Vector3 position() const;
    void SetPosition(Vector3 p);
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    void GetWorldCorners(Vector3 corners[4]) const;
    // Whether a screen point lies inside the rectangle as it is placed on screen.
    bool ContainsScreenPoint(Vector2 p) const;

    // The parent's rectangle transform, if it has one.
    RectTransform* parentRect() const;

    // While a layout pass is open each rectangle is worked out once per change of any rectangle
    // (a pass reads every rectangle many times, each read walking up to the canvas). Within a
    // pass rectangles change only through the setters, and the hierarchy not at all.
    class LayoutPass {
    public:
        LayoutPass();
        ~LayoutPass();
        LayoutPass(const LayoutPass&) = delete;
        LayoutPass& operator=(const LayoutPass&) = delete;
    };
    // Brings this element's Transform and every descendant's in line with the layout.
    void SyncTree();

private:
    friend struct RectTransformFields;
    // Reconciles the anchored position with the Transform (see the class comment).
    void Sync() const;
    Vector2 AnchorReference() const;
    // Runs `change` on this rectangle with its descendants synced before and after.
    template <class Fn> void Reshape(Fn change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    mutable Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
    mutable bool synced_ = false;
    mutable uint32_t syncedVersion_ = 0;
    // The parent's rectangle transform, looked up again when the parent changes.
    mutable Transform* cachedParent_ = nullptr;
    mutable Ref<RectTransform> cachedParentRect_;
    // The children's rectangle transforms, found again when the hierarchy changes.
    std::vector<RectTransform*> childRects_;
    uint64_t childRectsSeen_ = ~uint64_t{0};
    // rect() as worked out in the open pass, while no rectangle has changed since.
    mutable Rect cachedRect_;
    mutable uint64_t cachedRectShapes_ = 0;
    static inline uint64_t shapes_ = 1;  // bumped by every rectangle change and every pass
    static inline int passes_ = 0;       // open layout passes
};

}  // namespace sk
