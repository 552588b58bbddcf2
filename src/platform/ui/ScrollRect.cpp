/*
 * Scrolls a content rectangle behind a view by dragging, inertia and an elastic or hard edge.
 * OnBeginDrag records where pointer and content started, and OnDrag places the content from those
 * two. LateUpdate moves it while no drag is on, measures the velocity while one is, and reports
 * changes through onValueChanged. Limits come from CalculateOffset, which compares content and
 * view bounds in the view's own space and returns the correction needed. The normalized position
 * is worked out from the same bounds, 0 at the left or bottom end and 1 at the other.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

namespace sk {

SK_ENUM(ScrollMovementType, {{"Unrestricted", ScrollMovementType::Unrestricted},
                             {"Elastic", ScrollMovementType::Elastic},
                             {"Clamped", ScrollMovementType::Clamped}});

SK_COMPONENT(ScrollRect, Behaviour) {
    r.Field("content", &ScrollRect::content);
    r.Field("viewport", &ScrollRect::viewport);
    r.Field("horizontal", &ScrollRect::horizontal);
    r.Field("vertical", &ScrollRect::vertical);
    r.Field("movementType", &ScrollRect::movementType);
    r.Field("elasticity", &ScrollRect::elasticity);
    r.Field("inertia", &ScrollRect::inertia);
    r.Field("decelerationRate", &ScrollRect::decelerationRate);
    BoundCallsField(r, "onValueChanged", &ScrollRect::onValueChanged);
}

namespace {

// Critically damped spring towards target (no speed limit).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below from meeting a zero or negative time.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the result lies beyond the target as seen from the start, and also when the start
    // was already on it. The position then lands on the target with no speed left.
    if ((target - current > 0) == (out > target)) {  // overshot
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

// How far an elastic drag goes past the edge: less and less the further it is pulled.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result approaches viewSize but does not reach it. A pull of 100 in a view of 200 gives k
    // of about 0.216, so the content goes some 43 past the edge.
    float k = 1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1);
    return k * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

}  // namespace

void ScrollRect::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void ScrollRect::OnDisable() {
    // A drag cut short by disabling must not carry on, nor old speed push the content, when the
    // component is enabled again.
    dragging_ = false;
    velocity_ = Vector2::zero;
}

RectTransform* ScrollRect::viewRect() const {
    return viewport ? viewport.get() : GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* view = viewRect();
    if (!view) return {};
    Rect r = view->rect();
    return {r.min(), r.max()};
}

// The content's extent in the view's space; content smaller than the view counts as the view's
// size, spread around the content's pivot, so that it rests where its pivot puts it.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* view = viewRect();
    if (!content || !view) return {};
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    // Starts inside out, so that the first corner sets both ends.
    Bounds b{Vector2(1e30f, 1e30f), Vector2(-1e30f, -1e30f)};
    for (const Vector3& c : corners) {
        Vector2 p(view->transform()->InverseTransformPoint(c));
        b.min = Vector2(std::min(b.min.x, p.x), std::min(b.min.y, p.y));
        b.max = Vector2(std::max(b.max.x, p.x), std::max(b.max.y, p.y));
    }
    Vector2 viewSize = ViewBounds().size();
    Vector2 pivot = content->pivot();
    for (int a = 0; a < 2; ++a) {
        // With a view 300 high, content 100 high and a pivot y of 1, the missing 200 is all added
        // below, and the content rests against the top.
        float diff = viewSize[a] - b.size()[a];
        if (diff > 0) {
            b.min[a] -= diff * pivot[a];
            b.max[a] += diff * (1 - pivot[a]);
        }
    }
    return b;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds c = ContentBounds(), v = ViewBounds();
    bool axes[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        // For a view from 0 to 100 and content from -50 to 150, a delta of 60 puts the lower edge
        // at 10 and the correction is -10. ContentBounds makes the content at least as large as
        // the view, so a gap on one side is the only case to correct.
        float lo = c.min[a] + delta[a], hi = c.max[a] + delta[a];
        if (lo > v.min[a]) offset[a] = v.min[a] - lo;
        else if (hi < v.max[a]) offset[a] = v.max[a] - hi;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    Vector2 current = content->anchoredPosition();
    // A direction that is switched off keeps its present coordinate, whatever the caller worked
    // out.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position.x != current.x || position.y != current.y) content->SetAnchoredPosition(position);
}

bool ScrollRect::LocalCursor(Vector2 screen, Vector2& local) const {
    RectTransform* view = viewRect();
    if (!view) return false;
    // Pointer positions have no depth, so the view's own z puts the point in its plane before the
    // conversion.
    local = Vector2(view->transform()->InverseTransformPoint({screen.x, screen.y, view->position().z}));
    return true;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    // Measured from the press, so the content keeps to the finger from where it went down.
    if (!content || !isActiveAndEnabled() || !LocalCursor(eventData.pressPosition, pointerStart_)) return;
    // Stops any glide, so that the content rests under the finger when the drag starts.
    velocity_ = Vector2::zero;
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    Vector2 local;
    if (!dragging_ || !content || !LocalCursor(eventData.position, local)) return;
    // Worked out from the start of the drag instead of adding up steps, so a stretch where the
    // content was held at the edge leaves no lasting shift between finger and content.
    Vector2 position = contentStart_ + (local - pointerStart_);
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    // The position now sits at the edge; the softened pull is put back on top. The offset points
    // back inside, so subtracting moves outward: an offset of -100 in a view of 200 ends about 43
    // past the edge.
    if (movementType == MovementType::Elastic) {
        Vector2 viewSize = ViewBounds().size();
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0) position[a] -= RubberDelta(offset[a], viewSize[a]);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    if (!content) return;
    // Unscaled time keeps the scrolling independent of the game's time scale.
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero);
    bool moving = velocity_.x != 0 || velocity_.y != 0 || offset.x != 0 || offset.y != 0;
    if (!dragging_ && moving && dt > 0) {
        Vector2 position = content->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            // Past the edge the spring takes over this axis from inertia, starting with the speed
            // the content had.
            if (movementType == MovementType::Elastic && offset[a] != 0) {
                float speed = velocity_[a];
                position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, elasticity, dt);
                // Speeds under 1 are dropped, so the tail of the movement comes to an end.
                velocity_[a] = std::abs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate: a
                // rate of 0.25 over half a second leaves half.
                velocity_[a] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[a]) < 1) velocity_[a] = 0;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0;
            }
        }
        // Corrects the new position before it is applied, so clamped content is not shown past the
        // edge.
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
        SetContentPosition(position);
    }
    Vector2 now = content->anchoredPosition();
    // Blends towards the speed of the latest frame, so one uneven frame hardly alters the glide
    // after release; a dt of 0.02 gives it a weight of 0.2. It needs the previous position and so
    // must run before that is replaced below.
    if (dragging_ && inertia && dt > 0) velocity_ = Vector2::Lerp(velocity_, (now - prevPosition_) / dt, dt * 10);
    Bounds b = ContentBounds();
    // The bounds are compared as well, because content can change size without moving. The first
    // run with content counts as a change.
    bool changed = !hasPrev_ || now.x != prevPosition_.x || now.y != prevPosition_.y || b.min.x != prevBounds_.min.x ||
                   b.min.y != prevBounds_.min.y || b.max.x != prevBounds_.max.x || b.max.y != prevBounds_.max.y;
    prevPosition_ = now;
    prevBounds_ = b;
    hasPrev_ = true;
    // Called last, when the stored state is already up to date, so a listener that scrolls the
    // content is noticed in the next frame.
    if (changed) onValueChanged.Invoke(normalizedPosition());
}

Vector2 ScrollRect::normalizedPosition() const {
    Bounds c = ContentBounds(), v = ViewBounds();
    Vector2 n;
    for (int a = 0; a < 2; ++a) {
        float hidden = c.size()[a] - v.size()[a];
        // With nothing hidden the division would fail, so the answer is one end or the other.
        if (hidden <= 0.001f) n[a] = v.min[a] > c.min[a] ? 1.0f : 0.0f;
        else n[a] = (v.min[a] - c.min[a]) / hidden;
    }
    return n;
}

void ScrollRect::SetNormalized(int axis, float value) {
    if (!content) return;
    Bounds c = ContentBounds(), v = ViewBounds();
    float hidden = c.size()[axis] - v.size()[axis];
    // The reverse of normalizedPosition: with 300 hidden, a value of 0.5 and a view starting at 0,
    // the content's lower edge belongs at -150, and delta is the way there.
    float delta = (v.min[axis] - value * hidden) - c.min[axis];
    if (std::abs(delta) <= 0.01f) return;
    Vector2 position = content->anchoredPosition();
    position[axis] += delta;
    // Set directly and not through SetContentPosition, so code can also place an axis that users
    // cannot scroll.
    content->SetAnchoredPosition(position);
    velocity_[axis] = 0;
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalized(0, v.x);
    SetNormalized(1, v.y);
}
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }

}  // namespace sk
