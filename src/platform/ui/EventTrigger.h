#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/ui/BoundCall.h"
#include "platform/ui/EventHandlers.h"

namespace sk {

// Calls methods bound in the scene document when its widget is pressed, released or clicked
// (a button's pressed look: "onPointerDown": [{"target": ..., "method": "ButtonDown"}]).
class EventTrigger : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    std::vector<BoundCall> onPointerDown;
    std::vector<BoundCall> onPointerUp;
    std::vector<BoundCall> onPointerClick;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace sk
