/*
 * Registers the box collider with its center and size fields, and has both setters report the
 * change so the physics world measures the box again.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/Reflect.h"

namespace sk {

SK_COMPONENT(BoxCollider, Collider) { BoxCollider::Reflect(r); }

void BoxCollider::Reflect(ClassBuilder<BoxCollider>& r) {
    r.Field("center", &BoxCollider::center_);
    r.Field("size", &BoxCollider::size_);
}

void BoxCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    ShapeChanged();
}

}  // namespace sk
