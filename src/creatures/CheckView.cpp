/*
 * Each frame the target must pass a distance test and an angle test before a ray is cast towards
 * it. When the ray's hit carries the player tag, isCheck is cleared and later updates return at
 * once.
 */
#include "creatures/CheckView.h"

#include <cmath>

#include "creatures/Tag.h"
#include "platform/core/Debug.h"
#include "platform/core/Reflect.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Physics.h"

namespace sk {

SK_COMPONENT(CheckView, Behaviour) {
    r.Field("checkObj", &CheckView::checkObj);
    r.Field("angle", &CheckView::angle);
    r.Field("distance", &CheckView::distance);
}

void CheckView::Start() { isCheck = true; }

void CheckView::Update() {
    if (!isCheck || !checkObj) return;
    Transform* t = transform();
    Vector3 own = t->position();
    Vector3 dir = checkObj->transform()->position() - own;
    if (dir.magnitude() > distance) return;
    Vector3 forward = t->forward();
    // An angle of 70 allows up to 35 degrees to either side; height is left out.
    if (Vector3::Angle(Vector3(forward.x, 0, forward.z), Vector3(dir.x, 0, dir.z)) >= angle * 0.5f) return;
    RaycastHit hit;
    if (Physics::Raycast(Vector3(own.x, 0.1f, own.z), dir, hit, (dir * 2).sqrMagnitude()) && hit.gameObject() &&
        hit.gameObject()->CompareTag(Tag::PLAYER)) {
        Debug::Log("追击");
        isCheck = false;
    }
}

// Counter-clockwise from the x axis: (0,0) to (1,1) gives 45, and to (0,-1) gives -90.
float CheckView::PointToAngle(Vector2 p1, Vector2 p2) {
    return static_cast<float>(std::atan2(double(p2.y) - p1.y, double(p2.x) - p1.x) * 180.0 / 3.14159265358979323846);
}

}  // namespace sk
