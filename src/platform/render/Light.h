#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"

namespace sk {

// Directional: sunlight along the object's forward axis. Point: from the object's position,
// fading to nothing at `range`. Ambient: light from everywhere, `color` from above blending to
// `groundColor` from below. A scene without any light is lit by a soft default, and one without
// an ambient light gets a dim default ambient.
enum class LightType { Directional, Point, Ambient };
enum class LightShadows { None, Soft };

class Light final : public Behaviour {
public:
    LightType type = LightType::Directional;
    Color color = Color::white;
    float intensity = 1;
    float range = 10;                          // point lights, world units
    LightShadows shadows = LightShadows::None; // the main directional light only
    Color groundColor{0.5f, 0.5f, 0.5f, 1};    // ambient lights

    // Enabled lights on active objects, in the order they were enabled.
    static const std::vector<Light*>& all();

    ~Light() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace sk
