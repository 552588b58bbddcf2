/*
 * Describes Light's fields and enum names for reflection, and keeps the shared registry in step
 * with the enabled lights: OnEnable adds, OnDisable and the destructor remove.
 */
#include "platform/render/Light.h"

#include "platform/core/Reflect.h"
#include "platform/render/ComponentRegistry.h"

namespace sk {

SK_ENUM(LightType, {{"Directional", LightType::Directional}, {"Point", LightType::Point}, {"Ambient", LightType::Ambient}});
SK_ENUM(LightShadows, {{"None", LightShadows::None}, {"Soft", LightShadows::Soft}});

SK_COMPONENT(Light, Behaviour) {
    r.Field("lightType", &Light::type);  // "type" names the component in documents
    r.Field("color", &Light::color);
    r.Field("intensity", &Light::intensity);
    r.Field("range", &Light::range);
    r.Field("shadows", &Light::shadows);
    r.Field("groundColor", &Light::groundColor);
}

const std::vector<Light*>& Light::all() { return ComponentRegistry<Light>::all(); }
// Removing a light that is no longer listed changes nothing; one destroyed while still listed
// would leave a dangling pointer.
Light::~Light() { ComponentRegistry<Light>::Remove(this); }
void Light::OnEnable() { ComponentRegistry<Light>::Add(this); }
void Light::OnDisable() { ComponentRegistry<Light>::Remove(this); }

}  // namespace sk
