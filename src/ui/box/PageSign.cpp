/*
 * Collects the marker buttons when the strip awakes, copies the first marker for further pages and
 * swaps sprites so that one marker looks selected. Copies have to be added before the collection
 * to be lit or tapped, because AddPageSign does not enter them in the button list.
 */
#include "ui/box/PageSign.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace sk {

SK_COMPONENT(PageSign, Behaviour) {
    r.Field("bgSprite", &PageSign::bgSprite);
    r.Field("seletctedSprite", &PageSign::seletctedSprite);
}

void PageSign::InitButtonOnClick() {
    for (int i = 0; i < transform()->childCount(); ++i) {
        Button* button = transform()->GetChild(i)->GetComponent<Button>();
        // Pushed even when null, so that a position in the list equals the child index.
        buttons.push_back(button);
        if (!button) continue;
        Ref<PageSign> self = this;
        button->onClick.AddListener([self, i] {
            if (self) self->ChangeImage(i);
        });
    }
}

GameObject* PageSign::AddPageSign() {
    if (transform()->childCount() == 0) return nullptr;
    GameObject* marker = Instantiate(transform()->GetChild(0)->gameObject(), transform());
    // The template may be showing the selected sprite at this moment, so the copy is reset.
    if (Image* image = marker->GetComponent<Image>()) image->sprite = bgSprite;
    return marker;
}

void PageSign::ChangeImage(int index) {
    int n = static_cast<int>(buttons.size());
    // With 3 buttons, index 5 lights the last one; with none, the index becomes -1 and the next
    // line returns.
    if (index >= n) index = n - 1;
    if (index < 0) return;
    for (const Ref<Button>& b : buttons)
        if (Image* image = b ? b->GetComponent<Image>() : nullptr) image->sprite = bgSprite;
    if (Image* image = buttons[index] ? buttons[index]->GetComponent<Image>() : nullptr) image->sprite = seletctedSprite;
}

}  // namespace sk
