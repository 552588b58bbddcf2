/*
 * Turns a pointer position into a value within a range and shows that value through the anchors of
 * two rectangles. A press or drag goes to SetFromPointer, which measures along the track and
 * passes a fraction through SetNormalizedValue and SetValue. Changes to value_ by code or pointer
 * end in Set, which limits the value, moves the visuals and then tells listeners.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"

namespace sk {

SK_ENUM(SliderDirection, {{"LeftToRight", SliderDirection::LeftToRight},
                          {"RightToLeft", SliderDirection::RightToLeft},
                          {"BottomToTop", SliderDirection::BottomToTop},
                          {"TopToBottom", SliderDirection::TopToBottom}});

// Declared a friend by Slider, which lets it register the private value_ alongside the public
// fields.
struct SliderFields {
    static void Register(ClassBuilder<Slider>& r) {
        r.Field("fillRect", &Slider::fillRect);
        r.Field("handleRect", &Slider::handleRect);
        r.Field("direction", &Slider::direction);
        r.Field("minValue", &Slider::minValue);
        r.Field("maxValue", &Slider::maxValue);
        r.Field("wholeNumbers", &Slider::wholeNumbers);
        r.Field("value", &Slider::value_);
        BoundCallsField(r, "onValueChanged", &Slider::onValueChanged);
    }
};

SK_COMPONENT(Slider, Selectable) { SliderFields::Register(r); }

namespace {
int AxisOf(Slider::Direction d) {
    return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft ? 0 : 1;
}
bool Reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
}  // namespace

// Runs the starting value through Set so that it is limited and the visuals match it, without
// waking listeners.
void Slider::Awake() {
    Selectable::Awake();
    Set(value_, false);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

// Equal limits leave no span to measure along, so the position is 0.
float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue, maxValue)) return 0;
    return Mathf::InverseLerp(minValue, maxValue, value_);
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue, maxValue, v)); }

void Slider::Set(float v, bool notify) {
    // The limits may be given in descending order: with minValue 10 and maxValue 0, an input of 12
    // becomes 10.
    float lo = std::fmin(minValue, maxValue), hi = std::fmax(minValue, maxValue);
    float clamped = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) clamped = std::round(clamped);
    bool changed = clamped != value_;
    value_ = clamped;
    // Runs even for an unchanged value, as the range or direction may differ since the last call.
    // It also comes before Invoke, so listeners see the new value and visuals.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    int axis = AxisOf(direction);
    float n = normalizedValue();
    bool reversed = Reversed(direction);
    if (RectTransform* fill = fillRect.get()) {
        Vector2 lo = Vector2::zero, hi = Vector2::one;
        // At n = 0.25 a reversed fill spans 0.75 to 1, a normal one 0 to 0.25; the other axis
        // stays stretched over 0 to 1.
        if (reversed) lo[axis] = 1 - n;
        else hi[axis] = n;
        if (fill->anchorMin() != lo) fill->SetAnchorMin(lo);
        if (fill->anchorMax() != hi) fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 lo = Vector2::zero, hi = Vector2::one;
        lo[axis] = hi[axis] = reversed ? 1 - n : n;
        if (handle->anchorMin() != lo) handle->SetAnchorMin(lo);
        if (handle->anchorMax() != hi) handle->SetAnchorMax(hi);
    }
}

void Slider::SetFromPointer(Vector2 screenPoint) {
    // The track is the area the fill and the handle move in.
    RectTransform* track = nullptr;
    if (handleRect) track = handleRect->parentRect();
    if (!track && fillRect) track = fillRect->parentRect();
    if (!track) track = GetComponent<RectTransform>();
    if (!track) return;
    int axis = AxisOf(direction);
    Rect r = track->rect();
    // A track without length would make the division below meaningless, so the value is left
    // alone.
    if (r.size()[axis] <= 0) return;
    Vector3 local = track->transform()->InverseTransformPoint({screenPoint.x, screenPoint.y, track->position().z});
    // With a track starting at -50 and 200 long, local 0 gives 0.25, or 0.75 when reversed. Points
    // beyond the ends stick to 0 or 1.
    float f = Mathf::Clamp01((Vector2(local)[axis] - r.min()[axis]) / r.size()[axis]);
    SetNormalizedValue(Reversed(direction) ? 1 - f : f);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) SetFromPointer(eventData.position);
}

}  // namespace sk
