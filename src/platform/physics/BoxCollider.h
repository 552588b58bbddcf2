/*
 * A collider shaped as a box, kept as a center and size in local space, one unit each way by
 * default, for the physics world to read.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace sk {

class BoxCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size);

    Vector3 localCenter() const override { return center_; }
    Vector3 localSize() const override { return size_; }

    static void Reflect(ClassBuilder<BoxCollider>& r);

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one;
};

}  // namespace sk
