/*
 * Deals records out over pages cloned from a template and moves the strip of pages sideways. A
 * record that finds the pages full opens a new one, which widens the strip and, from the second
 * page on, adds a marker. A marker tap starts a coroutine that slides the strip's offsets, while
 * the frame update reads the left offset back to choose the marker to light. Lookup and selection
 * by name share one walk over the slots.
 */
#include "ui/box/UIBox.h"

#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/ItemManual.h"
#include "ui/box/Item.h"
#include "ui/box/Page.h"
#include "ui/box/PageSign.h"

namespace sk {

SK_COMPONENT(UIBox, Behaviour) {
    r.Field("zeroPage", &UIBox::zeroPage);
    r.Field("pageSign", &UIBox::pageSign);
    r.Method("InitPageSignOnClick", &UIBox::InitPageSignOnClick);
}

RectTransform* UIBox::Strip() {
    // Looked up on demand as well as in Start, so pages can be added before Start has run.
    if (!rectTransform) rectTransform = GetComponent<RectTransform>();
    return rectTransform.get();
}

float UIBox::PageWidth() const {
    auto* rect = zeroPage ? zeroPage->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->rect().width : 0;
}

void UIBox::Start() {
    rectTransform = GetComponent<RectTransform>();
    // The markers are collected when the strip first shows; attach the slides once they are.
    Invoke(this, &UIBox::InitPageSignOnClick, 0.5f);
}

void UIBox::Update() {
    RectTransform* strip = Strip();
    float w = PageWidth();
    if (!strip || w <= 0 || !pageSign) return;
    // The offset goes negative as the strip moves left. With pages 500 wide, -250 gives (200 +
    // 250) / 500, cut to 0, and -350 gives 550 / 500, so marker 1.
    offsetMin = strip->offsetMin().x;
    // The next page's marker lights once the strip is dragged 60 % of a page towards it.
    pageSign->ChangeImage(static_cast<int>((0.4f * w + std::fabs(offsetMin)) / w));
}

void UIBox::InitBox(const std::vector<UnlockData*>& list) {
    for (UnlockData* record : list) AddItem(record);
}

void UIBox::AddItem(UnlockData* toolUnlockData) {
    // With 6 slots a page, the seventh record finds 6 < 1 * 6 false and opens page two. Without a
    // template the record is dropped and not counted.
    bool fits = !pages.empty() && pages.front() && count < static_cast<int>(pages.size()) * pages.front()->size;
    if (!fits && !AddPage()) return;
    ++count;
    if (pages.back()) pages.back()->AddItem(toolUnlockData);
}

GameObject* UIBox::AddPage() {
    if (!zeroPage) {
        Debug::LogError(Concat(name(), ": UIBox.zeroPage is not set"));
        return nullptr;
    }
    GameObject* page = Instantiate(zeroPage.get(), zeroPage->transform()->parent());
    page->SetActive(true);
    // AddItem counts the record after this call, so pages of 6 are named Page_0, Page_6, Page_12.
    page->SetName(Concat("Page_", count));
    pages.push_back(page->GetComponent<Page>());
    if (RectTransform* strip = Strip()) {
        strip->SetOffsetMax(Vector2(PageWidth() * static_cast<float>(pages.size() - 1), 0));
        strip->SetOffsetMin(Vector2(0, 0));
    }
    if (pages.size() > 1 && pageSign) pageSign->AddPageSign();
    return page;
}

void UIBox::ShowBox() {
    gameObject()->SetActive(true);
    if (pageSign) pageSign->gameObject()->SetActive(true);
}

void UIBox::HideBox() {
    gameObject()->SetActive(false);
    if (pageSign) pageSign->gameObject()->SetActive(false);
}

// fn returns false to end the whole walk, not just the current page.
template <class Fn>
void UIBox::ForEachItem(Fn fn) const {
    for (const Ref<Page>& page : pages) {
        if (!page) continue;
        Transform* t = page->transform();
        for (int i = 0; i < t->childCount(); ++i)
            if (Item* item = t->GetChild(i)->GetComponent<Item>())
                if (!fn(item)) return;
    }
}

Item* UIBox::GetItem(const std::string& name) const {
    Item* found = nullptr;
    ForEachItem([&](Item* item) {
        if (item->Check(name)) found = item;
        return found == nullptr;
    });
    return found;
}

int UIBox::PageOf(const Item* item) const {
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i] && item && item->transform()->parent() == pages[i]->transform()) return static_cast<int>(i);
    return -1;
}

void UIBox::CancelAllItem() {
    ForEachItem([](Item* item) {
        item->CancelSelected();
        return true;
    });
}

void UIBox::ChoiceRecord(const std::string& name) {
    ForEachItem([&](Item* item) {
        if (item->Check(name)) {
            // Cancelling comes first, as it could otherwise undo the look of the item just
            // selected. With no match the earlier selection stays.
            CancelAllItem();
            item->Selected();
        }
        return true;
    });
}

void UIBox::ChoiceFirst() {
    if (pages.empty() || !pages.front() || pages.front()->transform()->childCount() == 0) return;
    if (auto* first = pages.front()->transform()->GetChild(0)->GetComponent<ItemManual>()) first->Selected();
}

void UIBox::TransferPage(int index) {
    // Two slides at once would both set the offsets in the same frame.
    StopCoroutine(slide_);
    slide_ = StartCoroutine(SlideToPage(index));
}

Coroutine UIBox::SlideToPage(int index) {
    if (pageSign) pageSign->ChangeImage(index);
    RectTransform* strip = Strip();
    if (!strip) co_return;
    float pitch = PageWidth() + PAGE_GAP;
    // The size is unsigned: without the test, 0 - 1 would wrap to a huge length.
    float length = pitch * static_cast<float>(pages.empty() ? 0 : pages.size() - 1);
    Vector2 fromMin = strip->offsetMin();
    Vector2 fromMax = strip->offsetMax();
    Vector2 toMin(-static_cast<float>(index) * pitch, 0);
    float remaining = SLIDE_SECONDS;
    while (remaining > 0) {
        remaining -= Time::deltaTime();
        // The 5 is 1 / SLIDE_SECONDS and has to change with it: 0.1 s left gives t = 0.5, and the
        // last pass, at or below 0 s, is clamped to 1 and lands on the target.
        float t = Mathf::Clamp01(1 - remaining * 5);
        Vector2 left = Vector2::Lerp(fromMin, toMin, t);
        strip->SetOffsetMin(left);
        // The right edge ends at left + length: with three pages and a pitch of 510, page 2 ends
        // at left -1020 and right 0.
        strip->SetOffsetMax(Vector2::Lerp(fromMax, left + Vector2(length, 0), t));
        co_await NextFrame();
    }
    co_await NextFrame();
}

void UIBox::InitPageSignOnClick() {
    if (!pageSign) return;
    for (size_t i = 0; i < pageSign->buttons.size(); ++i) {
        Button* button = pageSign->buttons[i].get();
        if (!button) continue;
        Ref<UIBox> self = this;
        int index = static_cast<int>(i);
        button->onClick.AddListener([self, index] {
            if (self) self->TransferPage(index);
        });
    }
}

}  // namespace sk
