/*
 * Walks a path while turning its parent, which carries the bee around in a circle. Awake picks the
 * object kept in self, Start chooses the first path point, and Update does the moving.
 */
#include "creatures/Honeybee.h"

#include "platform/anim/Animator.h"
#include "platform/core/Debug.h"
#include "platform/core/Reflect.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"

namespace sk {

SK_COMPONENT(Honeybee, Worm) {
    r.Field("line", &Honeybee::line);
    r.Field("aroundSpeed", &Honeybee::aroundSpeed);
}

void Honeybee::Awake() {
    // Without a line, the bee's own object is used.
    self = line ? line : Ref<GameObject>(gameObject());
    animator = GetComponentInChildren<Animator>(true);
}

void Honeybee::Start() {
    if (path.empty()) {
        // An empty path is only logged; target stays as it was and Walk still runs.
        Debug::LogError(Concat("Honeybee '", gameObject()->name(), "': field 'path' is empty"));
    } else {
        target = path[index];
    }
    Walk();
}

// A bee only decorates the room: it walks and spins, but is never found and never attacks.
void Honeybee::Update() {
    WalkPath();
    TurnOnDisplay();
    if (Transform* parent = transform()->parent()) {
        parent->Rotate(Vector3(0, 0, Time::deltaTime() * aroundSpeed), Space::Self);
    }
    // Done after the parent's turn, to cancel the roll inherited from it.
    Vector3 e = transform()->eulerAngles();
    transform()->SetEulerAngles(Vector3(e.x, e.y, 0));
}

}  // namespace sk
