#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Ref.h"

namespace sk {

class GameObject;
class Item;
class Page;
class PageSign;
class RectTransform;
struct UnlockData;

// A paged grid: records fill the slots of pages copied from a template page, one marker per
// page; the strip of pages (this object's rectangle) slides to a page when asked.
class UIBox : public Behaviour {
public:
    Ref<GameObject> zeroPage;  // template page, never holds items; pages are copies under its parent
    Ref<PageSign> pageSign;
    std::vector<Ref<Page>> pages;
    Ref<RectTransform> rectTransform;
    int count = 0;  // items added
    float offsetMin = 0;

    void Start() override;
    void Update() override;

    void InitBox(const std::vector<UnlockData*>& list);
    void AddItem(UnlockData* toolUnlockData);
    GameObject* AddPage();
    void ShowBox();
    void HideBox();
    Item* GetItem(const std::string& name) const;
    void CancelAllItem();
    void ChoiceRecord(const std::string& name);
    void ChoiceFirst();
    void TransferPage(int index);
    void InitPageSignOnClick();
    // The index of the page that holds `item`, or -1.
    int PageOf(const Item* item) const;

    static constexpr float PAGE_GAP = 10;
    static constexpr float SLIDE_SECONDS = 0.2f;

private:
    RectTransform* Strip();
    float PageWidth() const;
    Coroutine SlideToPage(int index);
    template <class Fn>
    void ForEachItem(Fn fn) const;
    CoroutineHandle slide_;
};

}  // namespace sk
