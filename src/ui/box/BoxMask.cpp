/*
 * Fills one of several boxes with records and switches which box is visible, both by index into
 * the same list. Switching hides the other boxes, points the scroll view at the chosen box's
 * rectangle and then shows that box.
 */
#include "ui/box/BoxMask.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/box/UIBox.h"

namespace sk {

SK_COMPONENT(BoxMask, Behaviour) {
    r.Field("Boxs", &BoxMask::Boxs);
    r.Method("ShowBox", &BoxMask::ShowBox);
}

void BoxMask::Start() { scrollRect = GetComponent<ScrollRect>(); }

void BoxMask::InitBox(const std::vector<UnlockData*>& list, int index) {
    if (index < 0 || index >= static_cast<int>(Boxs.size()) || !Boxs[index]) {
        Debug::LogError("输入错误");
        return;
    }
    Boxs[index]->InitBox(list);
}

void BoxMask::ShowBox(int index) {
    // A bad index or empty entry returns before the loop, so the box on show stays visible.
    if (index < 0 || index >= static_cast<int>(Boxs.size()) || !Boxs[index]) {
        Debug::LogError("输入错误");
        return;
    }
    for (int i = 0; i < static_cast<int>(Boxs.size()); ++i)
        if (i != index && Boxs[i]) Boxs[i]->HideBox();
    // Looked up again so that a call arriving before Start still finds the scroll view.
    scrollRect = GetComponent<ScrollRect>();
    if (scrollRect) scrollRect->content = Boxs[index]->GetComponent<RectTransform>();
    Boxs[index]->ShowBox();
}

}  // namespace sk
