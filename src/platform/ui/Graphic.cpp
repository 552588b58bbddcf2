/*
 * Gives a drawn element its rectangle when it awakens and finds the enclosing canvas on request.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace sk {

SK_COMPONENT(Graphic, Behaviour) {
    r.Field("color", &Graphic::color);
    r.Field("raycastTarget", &Graphic::raycastTarget);
}

void Graphic::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const {
    // Looked up on first use and again whenever the held reference reads as null.
    if (!rect_) rect_ = GetComponent<RectTransform>();
    return rect_.get();
}

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

}  // namespace sk
