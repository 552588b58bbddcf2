/*
 * Builds a group of three tab buttons and a single two-sprite button by hand, without loading a
 * scene, then clicks them and checks the sibling order and the shown sprite. Both cases step a
 * frame between building and clicking, so that the components have started before the first click
 * reaches them.
 */
#include "ui/ButtonSwitch.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "support/SceneFixture.h"
#include "ui/ButtonClickChangeImage.h"

namespace sk {
namespace {

class TabScene : public test::SceneFixture {};

TEST_F(TabScene, PressingATabRaisesItAndReleasesTheOthers) {
    GameObject* group = GameObject::Create("Tabs");
    group->AddComponent<RectTransform>();
    auto* tabs = group->AddComponent<ButtonSwitch>();
    GameObject* first = nullptr;
    GameObject* second = nullptr;
    GameObject* third = nullptr;
    // Looping over the pointers' addresses fills the group's list and the three named variables in
    // one pass.
    for (GameObject** slot : {&first, &second, &third}) {
        GameObject* b = GameObject::Create("Tab", group->transform());
        b->AddComponent<RectTransform>();
        b->AddComponent<Image>();
        tabs->buttons.push_back(b->AddComponent<Button>());
        b->AddComponent<ButtonClickChangeImage>();
        *slot = b;
    }
    Step();  // the group attaches its clicks on its first frame
    second->GetComponent<Button>()->Press();
    StepSeconds(0.2f);
    EXPECT_EQ(second->transform()->GetSiblingIndex(), 2) << "raised to the front";
    // The three siblings hold places 0, 1 and 2, so with the second at 2 the others must add up to
    // 0 + 1, in either order.
    EXPECT_EQ(first->transform()->GetSiblingIndex() + third->transform()->GetSiblingIndex(), 1)
        << "the others went back to place 1 one after the other";
}

TEST_F(TabScene, ClickSwapsBetweenTheTwoSprites) {
    GameObject* b = GameObject::Create("Button");
    b->AddComponent<RectTransform>();
    auto* image = b->AddComponent<Image>();
    auto* look = b->AddComponent<ButtonClickChangeImage>();
    // Two blank sprites are enough: the checks compare pointers, not contents.
    look->initialImageSprite = std::make_shared<Sprite>();
    look->clickImageSprite = std::make_shared<Sprite>();
    image->sprite = look->initialImageSprite;
    Step();
    look->ButtonClick();
    EXPECT_EQ(image->sprite, look->clickImageSprite);
    look->ButtonClick();
    EXPECT_EQ(image->sprite, look->initialImageSprite);
}

}  // namespace
}  // namespace sk
