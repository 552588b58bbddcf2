#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"

namespace sk {

class Graphic;

// A widget the pointer presses: interactable or not, tinting its target graphic by state.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // the graphic on the same object when not set
    Color normalColor = Color::white;
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5f};

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    // Interactable itself, enabled, and allowed by the canvas groups above it.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    void ApplyTint();

private:
    bool pressed_ = false;
    mutable CanvasGroupChain groups_;
};

}  // namespace sk
