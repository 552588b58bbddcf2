/*
 * Applies the comfort settings on waking and again at each Refresh, then sets the text scale on
 * the root canvas.
 */
#include "ui/AccessibilityLook.h"

#include "data/Accessibility.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Canvas.h"

namespace sk {

SK_COMPONENT(AccessibilityLook, Behaviour) { r.Method("Refresh", &AccessibilityLook::Refresh); }

void AccessibilityLook::Awake() { Refresh(); }

void AccessibilityLook::Refresh() {
    Accessibility::Apply();
    // The scale goes back to 1 when large text is off, so Refresh works in both directions.
    if (auto* canvas = GetComponentInParent<Canvas>())
        canvas->rootCanvas()->textScale = Accessibility::LargeText() ? Accessibility::LARGE_TEXT_SCALE : 1.0f;
}

}  // namespace sk
