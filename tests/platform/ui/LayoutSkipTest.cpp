/*
 * Counts layout passes around single changes to show that the interface system lays out when
 * something changed and stays idle otherwise. UiSystem::layoutPasses() is a running total, so the
 * tests compare readings taken before and after stepped frames. Two further tests leave the
 * counter alone and check the result instead: the width a group gives its child after the child's
 * text or the language changes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/StringTable.h"
#include "platform/ui/Text.h"

namespace sk {
namespace {

class LayoutSkipTest : public test::UiFixture {
protected:
    // Passes run over a few frames once the last change has been laid out.
    uint64_t PassesWhenSettled() {
        // Two frames absorb whatever the last change still causes; only the three after them are
        // counted, so 0 means idle.
        Step(2);
        uint64_t before = UiSystem::layoutPasses();
        Step(3);
        return UiSystem::layoutPasses() - before;
    }
};

TEST_F(LayoutSkipTest, PassRunsAfterEachKindOfChangeAndOnlyThen) {
    GameObject* canvas = MakeCanvas();
    RectTransform* row = MakeRect("Row", canvas, {0, 0}, {400, 100});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // With the width controlled and not expanded, the label's width comes from its text, which
    // makes a text change a layout change.
    group->childControlWidth = true;
    group->childForceExpandWidth = false;
    auto* label = MakeRect("Label", row->gameObject(), {}, {50, 30})->gameObject()->AddComponent<Text>();
    label->text = "ab";
    RectTransform* box = MakeRect("Box", canvas, {}, {10, 10});
    // The scene must be idle before the first case, or passes left over from building it could be
    // taken for that case's own.
    EXPECT_EQ(PassesWhenSettled(), 0u);

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The cases share one scene and run in order, each building on the last: the box is
    // deactivated before it is activated, and the group disabled before it is enabled. Several
    // write plain fields, such as spacing and textScale, with no setter call to announce the
    // change.
    const Case cases[] = {
        {"a rectangle setter", [&] { box->SetSizeDelta({20, 20}); }},
        {"code moves a rectangle's transform", [&] { box->transform()->SetLocalPosition({5, 5, 0}); }},
        {"deactivated", [&] { box->gameObject()->SetActive(false); }},
        {"activated", [&] { box->gameObject()->SetActive(true); }},
        {"a text that sizes a group's child", [&] { label->text = "abcdef"; }},
        {"a group setting", [&] { group->spacing = 4; }},
        {"a group disabled", [&] { group->SetEnabled(false); }},
        {"a group enabled", [&] { group->SetEnabled(true); }},
        {"a child added", [&] { MakeRect("New", row->gameObject(), {}, {10, 10}); }},
        {"sibling order", [&] { label->transform()->SetAsLastSibling(); }},
        {"a new parent", [&] { box->transform()->SetParent(row->transform(), false); }},
        {"the screen", [&] { Screen::SetSize(800, 1280); }},
        {"the canvas's text scale", [&] { canvas->GetComponent<Canvas>()->textScale = 1.2f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        uint64_t before = UiSystem::layoutPasses();
        c.change();
        // A single frame, so a pass that came a frame late would fail here.
        Step(1);
        EXPECT_GT(UiSystem::layoutPasses(), before);
        // Also settles the scene, so the next case's starting count holds nothing of this one.
        EXPECT_EQ(PassesWhenSettled(), 0u);
    }
}

// A text written straight into its field still resizes the child a group sizes by it.
TEST_F(LayoutSkipTest, DirectTextWriteReachesTheGroup) {
    RectTransform* row = MakeRect("Row", MakeCanvas(), {0, 0}, {400, 100});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = true;
    group->childForceExpandWidth = false;
    RectTransform* cell = MakeRect("Cell", row->gameObject(), {}, {50, 30});
    auto* label = cell->gameObject()->AddComponent<Text>();
    label->text = "ab";
    Step(2);
    float narrow = cell->rect().width;
    label->text = "abababab";
    Step(1);
    EXPECT_FLOAT_EQ(cell->rect().width, label->preferredWidth());
    // Equality alone would also hold if both widths were stale; growth shows that the new text was
    // measured.
    EXPECT_GT(cell->rect().width, narrow);
}

// A label that names an id resizes its group's child in the frame the language changes.
TEST_F(LayoutSkipTest, LanguageSwitchReachesTheGroupAtOnce) {
    RectTransform* row = MakeRect("Row", MakeCanvas(), {0, 0}, {700, 100});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = true;
    group->childForceExpandWidth = false;
    RectTransform* cell = MakeRect("Cell", row->gameObject(), {}, {50, 30});
    auto* label = cell->gameObject()->AddComponent<Text>();
    label->SetTextId("settings.title");  // "Settings", "Einstellungen"
    Step(2);
    float english = cell->rect().width;
    StringTable::Use("de");
    Step(1);
    // Both widths are read while German is in use, because the next line switches the language
    // back for later tests.
    float german = cell->rect().width, wanted = label->preferredWidth();
    StringTable::Use(StringTable::FALLBACK);
    EXPECT_FLOAT_EQ(german, wanted);
    EXPECT_GT(german, english);
}

}  // namespace
}  // namespace sk
