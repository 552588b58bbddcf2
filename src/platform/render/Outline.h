#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"

namespace sk {

// Highlights an object: while enabled and `outlineLayer` is 1, every renderer on the object and
// its children is drawn with a coloured rim `outlineWidth` pixels wide around its silhouette.
// Layer 0 (the default) shows nothing.
class Outline final : public Behaviour {
public:
    int outlineLayer = 0;
    Color outlineColor{1.0f, 0.85f, 0.1f, 1};
    float outlineWidth = 4;  // screen pixels

    bool shown() const { return outlineLayer == 1 && isActiveAndEnabled(); }

    // Enabled outlines on active objects, in the order they were enabled.
    static const std::vector<Outline*>& all();

    ~Outline() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace sk
