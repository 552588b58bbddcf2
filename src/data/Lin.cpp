/*
 * Static helpers for scene objects and labels, each working only on its arguments and, for
 * visibility, the main camera.
 */
#include "data/Lin.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

namespace sk {

bool Lin::IsInViewport(Transform* target) {
    Camera* camera = Camera::main();
    if (!camera) return false;
    Vector3 toTarget = target->position() - camera->transform()->position();
    // A point behind the camera can still project into the 0 to 1 range, so it is rejected first.
    if (Vector3::Dot(toTarget, camera->transform()->forward()) <= 0) return false;
    Vector3 p = camera->WorldToViewportPoint(target->position());
    return p.x > 0 && p.x < 1 && p.y > 0 && p.y < 1;
}

void Lin::SetGameObjectChildOrder(GameObject* obj, int index) {
    Transform* t = obj->transform();
    // With 4 children, index 9 becomes 3.
    if (Transform* parent = t->parent()) index = std::min(index, parent->childCount() - 1);
    t->SetSiblingIndex(index);
}

int Lin::CalculateLengthOfText(const std::string& message, Text* text) {
    // The label's own unwrapped layout gives the advances in its font, size and style.
    std::string shown = text->text;
    text->text = message;
    float width = text->preferredWidth();
    // The label must get its own text back after the measurement.
    text->text = shown;
    return static_cast<int>(width);
}

float Lin::PointToAngle(Vector2 p1, Vector2 p2) {
    // From (0,0) to (0,1) gives 90; the range is -180 to 180.
    return static_cast<float>(std::atan2(p2.y - p1.y, p2.x - p1.x) * 180.0 / 3.1415927);
}

}  // namespace sk
