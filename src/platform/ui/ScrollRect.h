#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/UIEvent.h"

namespace sk {

class RectTransform;

enum class ScrollMovementType { Unrestricted, Elastic, Clamped };

// Drags its content inside the viewport, horizontally and/or vertically, and lets it coast
// after a release (inertia with deceleration), springing back inside the bounds when elastic.
// The content and its drawing are clipped to the viewport (its own rectangle when not set).
class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    using MovementType = ScrollMovementType;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;        // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    UIEvent<Vector2> onValueChanged;  // normalised position

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = Vector2::zero; }
    bool dragging() const { return dragging_; }

    // 0..1 on each axis: (0, 0) shows the content's bottom-left, (1, 1) its top-right.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v);

    RectTransform* viewRect() const;

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    void SetNormalized(int axis, float v);
    bool LocalCursor(Vector2 screen, Vector2& local) const;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 prevPosition_;
    Bounds prevBounds_{};
    bool hasPrev_ = false;
};

}  // namespace sk
