#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace sk {

class Canvas;
class RectTransform;
class UiDrawList;

// Something drawn in an interface rectangle; raycast targets catch pointer events.
class Graphic : public Behaviour {
public:
    Color color = Color::white;
    bool raycastTarget = true;

    void Awake() override;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // The colour a selectable's transition multiplies in (pressed, disabled ...).
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }

    // Appends this graphic's quads; `alpha` is what the canvas groups above it leave.
    virtual void Draw(UiDrawList& list, float alpha) const = 0;

private:
    Color tint_ = Color::white;
    mutable Ref<RectTransform> rect_;
};

}  // namespace sk
