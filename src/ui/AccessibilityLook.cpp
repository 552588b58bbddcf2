#include "ui/AccessibilityLook.h"

#include <cmath>

#include "data/Accessibility.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Text.h"

namespace sk {

SK_COMPONENT(AccessibilityLook, Behaviour) { r.Method("Refresh", &AccessibilityLook::Refresh); }

void AccessibilityLook::Start() {
    for (Text* t : gameObject()->GetComponentsInChildren<Text>(true)) texts_.push_back({t, t->fontSize});
    Refresh();
}

void AccessibilityLook::Refresh() {
    Accessibility::Apply();
    float scale = Accessibility::LargeText() ? Accessibility::LARGE_TEXT_SCALE : 1.0f;
    for (const Sized& s : texts_)
        if (s.text) s.text->fontSize = static_cast<int>(std::lround(s.baseSize * scale));
}

}  // namespace sk
