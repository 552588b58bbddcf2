/*
 * Hands each record to the Item on the next child, with count as the cursor.
 */
#include "ui/box/Page.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Text.h"
#include "ui/box/Item.h"

namespace sk {

SK_COMPONENT(Page, Behaviour) {
    r.Field("size", &Page::size);
    r.Field("count", &Page::count);
}

void Page::AddItem(UnlockData* toolUnlockData) {
    Item* item = count < transform()->childCount() ? transform()->GetChild(count)->GetComponent<Item>() : nullptr;
    if (item)
        item->InitData(toolUnlockData);
    else
        Debug::LogError(Concat(SceneManager::ActiveSceneName(), ": ", name(), ": page slot ", count,
                               " has no Item component"));
    // Counted even when no Item was found, so one bad slot costs one record and the next record
    // goes to the next child.
    ++count;
}

}  // namespace sk
