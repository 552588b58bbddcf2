#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace sk {

class GameObject;
class RectTransform;

// The on-screen joystick: a ring where a press begins and a knob that follows the finger.
class RockerPanel : public Behaviour {
public:
    bool isActive = true;       // whether a press shows the joystick
    Ref<GameObject> panel;      // visible group, shown and hidden
    Ref<RectTransform> rocker;  // the knob, anchored at the ring's centre
    Ref<RectTransform> rockerBg;  // the ring
    float radius = 0;           // half the ring's width, from the first frame

    void Start() override;
    void LateUpdate() override;

    void SetRcokerPanel(bool isTrue);
    void ShowRocker();
    void HideRocker();
    void SetRockerBgPos(Vector2 pos);
    void SetRockerPos(Vector2 pos);
    // Keeps a knob inside the ring.
    void Limit(GameObject* obj);
};

}  // namespace sk
