/*
 * Works out interface rectangles from their parents' and keeps each anchored position in step with
 * the object's Transform. Sizes come from rect(), which walks up the parents; places go through
 * Sync, which compares Transform versions to decide which side follows the other. Setters
 * therefore sync before a change, to take in earlier moves, and again after it. Rectangles are
 * cached only during a layout pass, under a change count shared by all instances.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"

namespace sk {

struct RectTransformFields {
    static void Register(ClassBuilder<RectTransform>& r) {
        r.Field("anchorMin", &RectTransform::anchorMin_);
        r.Field("anchorMax", &RectTransform::anchorMax_);
        r.Field("pivot", &RectTransform::pivot_);
        r.Field("anchoredPosition", &RectTransform::anchoredPosition_);
        r.Field("sizeDelta", &RectTransform::sizeDelta_);
    }
};

SK_COMPONENT(RectTransform, Component) { RectTransformFields::Register(r); }

// A null cached reference also triggers a new search, so a rectangle added later to the same
// parent is still found.
RectTransform* RectTransform::parentRect() const {
    Transform* p = transform()->parent();
    if (!p) return nullptr;
    RectTransform* cached = cachedParentRect_.get();
    if (p != cachedParent_ || !cached) {
        cachedParent_ = p;
        cachedParentRect_ = cached = p->gameObject()->GetComponent<RectTransform>();
    }
    return cached;
}

// Passes can nest: only the outermost voids the cached rectangles, and inner ones go on using
// them.
RectTransform::LayoutPass::LayoutPass() {
    // Fields written outside a pass (documents, animations) bypass the setters: forget all.
    if (passes_++ == 0) ++shapes_;
}

RectTransform::LayoutPass::~LayoutPass() { --passes_; }

// The size is the anchors' share of the parent plus sizeDelta: a parent 400 wide, anchors 0.25 to
// 0.75 and a delta of 20 give 220, and a pivot of 0.5 puts the left edge at -110. Without a parent
// rectangle, sizeDelta alone is the size.
Rect RectTransform::rect() const {
    if (passes_ > 0 && cachedRectShapes_ == shapes_) return cachedRect_;
    RectTransform* parent = parentRect();
    Vector2 parentSize = parent ? parent->rect().size() : Vector2::zero;
    Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    Rect r(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
    if (passes_ > 0) {
        cachedRect_ = r;
        cachedRectShapes_ = shapes_;
    }
    return r;
}

// For a parent from -200 to 200, anchors 0 and 1 and a pivot of 0.25 give -100.
Vector2 RectTransform::AnchorReference() const {
    RectTransform* parent = parentRect();
    if (!parent) return Vector2::zero;
    Rect pr = parent->rect();
    Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return pr.min() + Vector2::Scale(pr.size(), anchor);
}

void RectTransform::Sync() const {
    Transform* t = transform();
    t->MarkCarriesRect();
    Vector2 ref = AnchorReference();
    Vector3 lp = t->localPosition();
    // Code moved the Transform since the last sync: the anchored position follows. Before the
    // first sync that holds for a Transform placed by code or a document's "position" while the
    // anchored position was left at zero.
    bool moved = synced_ ? t->version() != syncedVersion_
                         : t->version() != 0 && anchoredPosition_.x == 0 && anchoredPosition_.y == 0;
    if (moved) {
        anchoredPosition_ = Vector2(lp.x - ref.x, lp.y - ref.y);
    } else {
        float x = ref.x + anchoredPosition_.x;
        float y = ref.y + anchoredPosition_.y;
        if (lp.x != x || lp.y != y) t->SetLocalPosition({x, y, lp.z});
    }
    synced_ = true;
    // Read after the write above, so that this sync's own move is not taken for an outside one
    // next time.
    syncedVersion_ = t->version();
}

void RectTransform::SyncTree() {
    Sync();
    if (childRectsSeen_ != Transform::hierarchyChangeCount()) {
        childRectsSeen_ = Transform::hierarchyChangeCount();
        childRects_.clear();
        for (Transform* child : transform()->children())
            if (auto* rt = child->gameObject()->GetComponent<RectTransform>()) childRects_.push_back(rt);
    }
    for (RectTransform* rt : childRects_) rt->SyncTree();
}

template <class Fn>
void RectTransform::Reshape(Fn change) {
    // Pending Transform moves must be converted against the old rectangles; after the change, the
    // same local position would yield another anchored position.
    SyncTree();
    change();
    // Must precede the second sync, which would otherwise read stale rectangles inside a pass.
    ++shapes_;
    Transform::NoteLayoutChange();
    SyncTree();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    Reshape([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
    Reshape([&] { anchorMax_ = v; });
}
void RectTransform::SetPivot(Vector2 v) {
    Reshape([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    Reshape([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    // Without this, a pending move would make the closing Sync overwrite the new value.
    Sync();
    anchoredPosition_ = v;
    Transform::NoteLayoutChange();
    Sync();
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
}

// Moves the left and bottom edges while offsetMax stays. With size 100, pivot 0.5 and position 0,
// a shift of 10 gives size 90 and position 5: the edges go from -50, 50 to -40, 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 shift = v - offsetMin();
    Reshape([&] {
        sizeDelta_ -= shift;
        anchoredPosition_ += Vector2::Scale(shift, Vector2::one - pivot_);
    });
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 shift = v - offsetMax();
    Reshape([&] {
        sizeDelta_ += shift;
        anchoredPosition_ += Vector2::Scale(shift, pivot_);
    });
}

// Solves rect()'s size formula for sizeDelta: 300 wanted in a parent of 400 with anchors 0 and 1
// gives -100.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    RectTransform* parent = parentRect();
    Vector2 parentSize = parent ? parent->rect().size() : Vector2::zero;
    int i = axis == Axis::Horizontal ? 0 : 1;
    Vector2 delta = sizeDelta_;
    delta[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

Vector3 RectTransform::position() const {
    Sync();
    return transform()->position();
}

void RectTransform::SetPosition(Vector3 p) {
    // Marks the element as synced at the current version, so that the closing Sync sees the move
    // below and turns it into an anchored position.
    Sync();
    transform()->SetPosition(p);
    Transform::NoteLayoutChange();
    Sync();
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    Sync();
    Rect r = rect();
    Matrix4x4 m = transform()->localToWorldMatrix();
    corners[0] = m.MultiplyPoint3x4({r.xMin(), r.yMin(), 0});
    corners[1] = m.MultiplyPoint3x4({r.xMin(), r.yMax(), 0});
    corners[2] = m.MultiplyPoint3x4({r.xMax(), r.yMax(), 0});
    corners[3] = m.MultiplyPoint3x4({r.xMax(), r.yMin(), 0});
}

bool RectTransform::ContainsScreenPoint(Vector2 p) const {
    Vector3 c[4];
    GetWorldCorners(c);
    // Inside a convex quad: on the same side of all four edges (either winding).
    int positive = 0, negative = 0;
    for (int i = 0; i < 4; ++i) {
        Vector3 a = c[i], b = c[(i + 1) % 4];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (cross > 0) ++positive;
        else if (cross < 0) ++negative;
    }
    // A point on an edge gives zero there and still counts as inside. A rectangle without area
    // gives both signs or none, so it contains no point.
    return (positive > 0) != (negative > 0);
}

}  // namespace sk
