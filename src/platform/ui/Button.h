#pragma once
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace sk {

// A clickable widget. Listeners come from code (onClick.AddListener) and from the scene
// document ("onClick": [{"target": ..., "component": ..., "method": ...}], see BoundCall).
class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks the button from code (when it is interactable).
    void Press();
};

}  // namespace sk
