// The paged item box, over the manual's box of the play template (pages of six slots).
#include "ui/box/UIBox.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/ManualPanel.h"
#include "ui/PanelsFixture.h"
#include "ui/box/BoxMask.h"
#include "ui/box/Item.h"
#include "ui/box/Page.h"
#include "ui/box/PageSign.h"

namespace sk::test {
namespace {

class UIBoxTest : public PanelsFixture {
protected:
    // Plays level 2 with the given number of manual entries and returns the first box of the
    // manual. The pointer is borrowed from the panel; null means that the level could not be
    // played.
    UIBox* ManualBox(int entries) {
        if (!Play(2, PanelConfig(entries))) return nullptr;
        return hud->manualPanel->boxMask->Boxs[0].get();
    }
    // Index of the first marker that carries the selected sprite, or -1 when none does.
    static int Highlighted(const PageSign& sign) {
        for (size_t i = 0; i < sign.buttons.size(); ++i)
            if (sign.buttons[i]->GetComponent<Image>()->sprite == sign.seletctedSprite) return static_cast<int>(i);
        return -1;
    }
    // Sets the width and keeps the height, so that slide distances can be checked against a known
    // page width.
    static void SetPageWidth(UIBox& box, float w) {
        auto* rect = box.zeroPage->GetComponent<RectTransform>();
        rect->SetSizeDelta(Vector2(w, rect->sizeDelta().y));
    }
};

TEST_F(UIBoxTest, ThirteenRecordsFillThreePagesOfSix) {
    UIBox* box = ManualBox(13);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->count, 13);
    ASSERT_EQ(box->pages.size(), 3u);
    // A page is named after the index of its first record: 13 records split into 6, 6 and 1,
    // starting at 0, 6 and 12.
    const char* names[] = {"Page_0", "Page_6", "Page_12"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(box->pages[i]->gameObject()->name(), names[i]);
    EXPECT_EQ(box->pages[2]->count, 1);
    EXPECT_EQ(box->pageSign->transform()->childCount(), 3);  // the strip's own marker and two copies
}

TEST_F(UIBoxTest, TheSeventhRecordMakesTheSecondPageAndMarker) {
    // Six records fill the first page exactly, so the next one added has to open a new page.
    UIBox* box = ManualBox(6);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->pages.size(), 1u);
    EXPECT_EQ(box->pageSign->transform()->childCount(), 1);
    UnlockData extra{.id = 999, .typeName = "wormManualDatas", .typeId = 1};
    box->AddItem(&extra);
    EXPECT_EQ(box->pages.size(), 2u);
    EXPECT_EQ(box->pageSign->transform()->childCount(), 2);
    EXPECT_EQ(box->pages[1]->gameObject()->name(), "Page_6");
    EXPECT_EQ(box->pages[1]->count, 1);
}

TEST_F(UIBoxTest, MarkersSlideToTheirPageAndFollowADrag) {
    UIBox* box = ManualBox(13);
    ASSERT_NE(box, nullptr);
    hud->ShowManualPanel();
    StepSeconds(0.6f);  // markers collected on the first show, slides attached 0.5 s later
    ASSERT_EQ(box->pageSign->buttons.size(), 3u);
    SetPageWidth(*box, 400);
    auto* strip = box->GetComponent<RectTransform>();

    box->pageSign->buttons[2]->Press();
    EXPECT_EQ(Highlighted(*box->pageSign), 2);  // at once
    StepSeconds(0.25f);
    // Two pages of 410 each, which is 10 more than the width of 400 set above.
    EXPECT_FLOAT_EQ(strip->offsetMin().x, -820);

    struct Case {
        float left;
        int marker;
    } cases[] = {{-250, 1}, {-230, 0}};
    for (const Case& c : cases) {
        // Moves the strip by hand as a drag would. The marker changes from 0 to 1 somewhere
        // between 230 and 250 to the left, which is further than half of the 410 step.
        strip->SetOffsetMin(Vector2(c.left, 0));
        Step();
        EXPECT_EQ(Highlighted(*box->pageSign), c.marker) << c.left;
    }
}

TEST_F(UIBoxTest, ChoosingANameNoSlotShowsChangesNothing) {
    UIBox* box = ManualBox(3);  // the third entry is unlocked from the start
    ASSERT_NE(box, nullptr);
    hud->ShowManualPanel();
    Step();
    // Child 2 is the third entry. The test needs an unlocked one, which is asserted after the
    // selection.
    Item* first = box->pages[0]->transform()->GetChild(2)->GetComponent<Item>();
    first->Selected();
    ASSERT_TRUE(first->isUnlock);
    auto selected = first->bg->sprite;
    // An unknown name must not clear the selection already made, so the background sprite stays
    // the same.
    box->ChoiceRecord("NoSuchCreature");
    EXPECT_EQ(first->bg->sprite, selected);
    EXPECT_EQ(box->GetItem("NoSuchCreature"), nullptr);
}

TEST_F(UIBoxTest, AnInvalidBoxIndexIsLoggedAndFillsNothing) {
    UIBox* box = ManualBox(2);
    ASSERT_NE(box, nullptr);
    // The capture has to exist before InitBox runs, or the error would not be in it.
    Debug::Capture log;
    UnlockData extra{.id = 999, .typeName = "wormManualDatas", .typeId = 1};
    // Index 1 has no box here. The call must log one error and leave the two records of box 0 as
    // they are.
    hud->manualPanel->boxMask->InitBox({&extra}, 1);
    EXPECT_EQ(box->count, 2);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_EQ(log.errors()[0], "输入错误");
}

}  // namespace
}  // namespace sk::test
