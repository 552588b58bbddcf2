/*
 * Exposes the outline's settings to reflection and keeps the list behind all(). A component joins
 * the registry in OnEnable and leaves it in OnDisable; the destructor removes it too, so no
 * destroyed outline stays listed.
 */
#include "platform/render/Outline.h"

#include "platform/core/Reflect.h"
#include "platform/render/ComponentRegistry.h"

namespace sk {

SK_COMPONENT(Outline, Behaviour) {
    r.Field("outlineLayer", &Outline::outlineLayer);
    r.Field("outlineColor", &Outline::outlineColor);
    r.Field("outlineWidth", &Outline::outlineWidth);
}

const std::vector<Outline*>& Outline::all() { return ComponentRegistry<Outline>::all(); }
Outline::~Outline() { ComponentRegistry<Outline>::Remove(this); }
void Outline::OnEnable() { ComponentRegistry<Outline>::Add(this); }
void Outline::OnDisable() { ComponentRegistry<Outline>::Remove(this); }

}  // namespace sk
