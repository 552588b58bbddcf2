#include "player/RockerPanel.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"

namespace sk {

SK_COMPONENT(RockerPanel, Behaviour) {
    r.Field("isActive", &RockerPanel::isActive);
    r.Field("panel", &RockerPanel::panel);
    r.Field("rocker", &RockerPanel::rocker);
    r.Field("rockerBg", &RockerPanel::rockerBg);
    r.Method("ShowRocker", &RockerPanel::ShowRocker);
    r.Method("HideRocker", &RockerPanel::HideRocker);
}

void RockerPanel::Start() {
    if (rockerBg) radius = rockerBg->rect().width * 0.5f;
}

// The ring shows only under a finger: however a touch ended (over a button, a paused level, a
// weapon that keeps its own hold), no finger down means no ring.
void RockerPanel::LateUpdate() {
    if (panel && panel->activeSelf() && Input::touchCount() == 0 && !Input::GetMouseButton(0)) panel->SetActive(false);
}

void RockerPanel::SetRcokerPanel(bool isTrue) {
    // The component's own object is switched on even when hiding; only panel follows isTrue.
    gameObject()->SetActive(true);
    if (panel) panel->SetActive(isTrue);
}

void RockerPanel::ShowRocker() { SetRcokerPanel(true); }

void RockerPanel::HideRocker() { SetRcokerPanel(false); }

void RockerPanel::SetRockerBgPos(Vector2 pos) {
    if (isActive) SetRcokerPanel(true);
    if (rockerBg) rockerBg->transform()->SetPosition(Vector3(pos.x, pos.y, 0));
}

void RockerPanel::SetRockerPos(Vector2 pos) {
    if (!rocker) return;
    rocker->transform()->SetPosition(Vector3(pos.x, pos.y, 0));
    // Must follow SetPosition, because Limit reads the anchored position which that call changes.
    Limit(rocker->gameObject());
}

void RockerPanel::Limit(GameObject* obj) {
    auto* rect = obj ? obj->GetComponent<RectTransform>() : nullptr;
    if (!rect) return;
    // With radius 100, a knob at (120, 160) has length 200 and goes to (60, 80).
    Vector2 a = rect->anchoredPosition();
    // The pull-in length is a fixed 100 pixels, whatever the ring's size.
    if (a.magnitude() >= radius) rect->SetAnchoredPosition(a.normalized() * 100);
}

}  // namespace sk
