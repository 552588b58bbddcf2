#include "platform/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include "UiFixture.h"

namespace sk {
namespace {

class LayoutGroupTest : public test::UiFixture {};

// A 400 x 100 row with padding 10 (left, top) and 20 (right, bottom) and spacing 5.
TEST_F(LayoutGroupTest, RowPlacesChildrenInSiblingOrder) {
    RectTransform* row = MakeRect("Row", MakeCanvas(), {0, 0}, {400, 100});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->padding = RectOffset{10, 20, 10, 20};
    group->spacing = 5;
    RectTransform* a = MakeRect("A", row->gameObject(), {}, {50, 30});
    RectTransform* b = MakeRect("B", row->gameObject(), {}, {70, 30});
    RectTransform* hidden = MakeRect("Hidden", row->gameObject(), {}, {70, 30});
    hidden->gameObject()->SetActive(false);
    RectTransform* c = MakeRect("C", row->gameObject(), {}, {40, 30});

    auto left = [](RectTransform* rt) { return rt->offsetMin().x; };  // from the row's left edge
    auto top = [](RectTransform* rt) { return rt->offsetMax().y; };   // from the row's top edge

    // Own sizes, packed to the upper left; inactive children take no place.
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    group->SetLayout();
    EXPECT_FLOAT_EQ(left(a), 10);
    EXPECT_FLOAT_EQ(left(b), 65);
    EXPECT_FLOAT_EQ(left(c), 140);
    EXPECT_FLOAT_EQ(top(a), -10);

    // Centred block, children centred across the row.
    group->childAlignment = TextAnchor::MiddleCenter;
    group->SetLayout();
    float block = 50 + 5 + 70 + 5 + 40;
    EXPECT_FLOAT_EQ(left(a), 10 + (370 - block) / 2);
    EXPECT_FLOAT_EQ(top(a), -(10 + (70 - 30) / 2.0f));

    // Controlled and expanded: the free width is shared and the height fills the row.
    group->childAlignment = TextAnchor::UpperLeft;
    group->childControlWidth = group->childControlHeight = true;
    group->childForceExpandWidth = group->childForceExpandHeight = true;
    group->SetLayout();
    float extra = (370 - block) / 3;
    EXPECT_FLOAT_EQ(a->rect().width, 50 + extra);
    EXPECT_FLOAT_EQ(c->rect().height, 70);
    EXPECT_FLOAT_EQ(left(c), 10 + (50 + extra) + 5 + (70 + extra) + 5);
    EXPECT_FLOAT_EQ(c->offsetMax().x, 380);  // the right padding
}

}  // namespace
}  // namespace sk
