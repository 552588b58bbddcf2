/*
 * Runs the bound calls listed for a pointer down, up or click on the widget; the event data is
 * dropped, so calls get only their stored arguments.
 */
#include "platform/ui/EventTrigger.h"

#include "platform/core/Reflect.h"

namespace sk {

SK_COMPONENT(EventTrigger, Behaviour) {
    r.Field("onPointerDown", &EventTrigger::onPointerDown);
    r.Field("onPointerUp", &EventTrigger::onPointerUp);
    r.Field("onPointerClick", &EventTrigger::onPointerClick);
}

void EventTrigger::OnPointerDown(PointerEventData&) { BoundCall::InvokeAll(onPointerDown); }
void EventTrigger::OnPointerUp(PointerEventData&) { BoundCall::InvokeAll(onPointerUp); }
void EventTrigger::OnPointerClick(PointerEventData&) { BoundCall::InvokeAll(onPointerClick); }

}  // namespace sk
