#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/core/Debug.h"
#include "platform/core/Reflect.h"
#include "platform/io/Document.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"

namespace sk {

// A behaviour that records the pointer events it receives and counts calls bound to it.
class PointerProbe : public Behaviour, public IPointerDownHandler, public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    int downs = 0, ups = 0, clicks = 0, calls = 0, added = 0;
    void OnPointerDown(PointerEventData&) override { ++downs; }
    void OnPointerUp(PointerEventData&) override { ++ups; }
    void OnPointerClick(PointerEventData&) override { ++clicks; }
    void Count() { ++calls; }
    void Add(int n) { added += n; }
};

SK_COMPONENT(PointerProbe, Behaviour) {
    r.Method("Count", &PointerProbe::Count);
    r.Method("Add", &PointerProbe::Add);
}

namespace {

class EventSystemTest : public test::UiFixture {
protected:
    Button* MakeButton(const std::string& name, GameObject* parent, Vector2 anchored, Vector2 size, int* clicks) {
        Image* image = MakeImage(name, parent, anchored, size);
        auto* button = image->gameObject()->AddComponent<Button>();
        button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }
};

// Screen (720 x 1280, scale 1): the canvas centre is (360, 640).
TEST_F(EventSystemTest, ClicksGoToTheTopMostRaycastTarget) {
    GameObject* canvas = MakeCanvas();
    int back = 0, front = 0;
    MakeButton("Back", canvas, {0, 0}, {200, 200}, &back);
    MakeButton("Front", canvas, {100, 0}, {200, 200}, &front);  // later sibling: drawn above
    Image* glass = MakeImage("Glass", canvas, {0, 0}, {720, 1280});
    glass->raycastTarget = false;  // drawn on top, lets pointers through

    Tap({300, 640});  // only Back
    Tap({420, 640});  // both: Front is on top
    Tap({600, 1000});  // neither
    EXPECT_EQ(back, 1);
    EXPECT_EQ(front, 1);

    // A canvas group that stops raycasts hides Front from the pointer; Back takes the overlap.
    canvas->transform()->Find("Front")->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Tap({420, 640});
    EXPECT_EQ(back, 2);
    EXPECT_EQ(front, 1);

    // A canvas with a higher sorting order is above the first one, whatever the creation order.
    GameObject* popup = MakeCanvas("Popup");
    int top = 0;
    MakeButton("Over", popup, {0, 0}, {100, 100}, &top);
    popup->GetComponent<Canvas>()->sortingOrder = 1;
    canvas->GetComponent<Canvas>()->sortingOrder = 2;
    Tap({360, 640});
    EXPECT_EQ(back, 3);
    popup->GetComponent<Canvas>()->sortingOrder = 3;
    Tap({360, 640});
    EXPECT_EQ(top, 1);
}

TEST_F(EventSystemTest, PressReleaseAndClickRules) {
    GameObject* canvas = MakeCanvas();
    int clicks = 0;
    Button* button = MakeButton("Button", canvas, {0, 0}, {200, 100}, &clicks);
    auto* probe = button->gameObject()->AddComponent<PointerProbe>();

    // Released away from the button: down and up, no click.
    script->TouchBegin(0, {360, 640});
    Step();
    EXPECT_TRUE(button->isPressed());
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(0));
    script->TouchMove(0, {360, 900});
    Step();
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(0));
    script->TouchEnd(0);
    Step();
    EXPECT_EQ(probe->downs, 1);
    EXPECT_EQ(probe->ups, 1);
    EXPECT_EQ(clicks + probe->clicks, 0);

    // Not interactable (itself, or through a group): no click.
    button->interactable = false;
    Tap({360, 640});
    button->interactable = true;
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap({360, 640});
    EXPECT_EQ(clicks, 0);
    group->interactable = true;

    // The mouse is pointer -1.
    script->MouseMove({360, 640});
    Step();
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    EXPECT_TRUE(Input::IsPointerOverWidget(-1));
    script->MouseDown({360, 640});
    script->MouseUp({360, 640});
    Step(3);
    EXPECT_EQ(clicks, 1);
}

// A widget keeps the canvas groups above it; a move, a group added or removed, and a group's
// own switches are all seen at the next question.
TEST_F(EventSystemTest, InteractabilityFollowsTheGroupsAboveAsTheyChange) {
    GameObject* canvas = MakeCanvas();
    GameObject* locked = MakeRect("Locked", canvas, {}, {100, 100})->gameObject();
    auto* lock = locked->AddComponent<CanvasGroup>();
    lock->interactable = false;
    int clicks = 0;
    Button* button = MakeButton("Play", canvas, {}, {100, 100}, &clicks);
    EXPECT_TRUE(button->IsInteractable());
    button->transform()->SetParent(locked->transform());
    EXPECT_FALSE(button->IsInteractable());
    auto* own = button->gameObject()->AddComponent<CanvasGroup>();
    own->ignoreParentGroups = true;
    EXPECT_TRUE(button->IsInteractable());
    own->ignoreParentGroups = false;
    EXPECT_FALSE(button->IsInteractable());
    lock->SetEnabled(false);
    EXPECT_TRUE(button->IsInteractable());
    lock->SetEnabled(true);
    Destroy(lock);
    Step();
    EXPECT_TRUE(button->IsInteractable());
}

TEST_F(EventSystemTest, SceneBoundCallsRunByName) {
    const char* doc = R"({"objects": [
      {"name": "Target", "components": [{"type": "PointerProbe"}]},
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
       "children": [
        {"name": "Play", "components": [
          {"type": "RectTransform", "sizeDelta": [200, 100]},
          {"type": "Image"},
          {"type": "Button", "onClick": [
            {"target": "Target", "method": "Count"},
            {"target": "Target", "component": "PointerProbe", "method": "Add", "intArg": 5},
            {"target": "Target", "method": "NoSuchMethod"},
            {"target": "Canvas/Hidden", "component": "GameObject", "method": "SetActive", "boolArg": false}]}]},
        {"name": "Hidden", "components": []}]}]})";
    ASSERT_TRUE(Document::LoadText(doc, "BoundCalls.json", World::ActiveScene()));
    auto* probe = GameObject::Find("Target")->GetComponent<PointerProbe>();
    GameObject* hidden = GameObject::Find("Hidden");
    ASSERT_TRUE(hidden);

    Debug::Capture capture;
    Tap({360, 640});
    EXPECT_EQ(probe->calls, 1);
    EXPECT_EQ(probe->added, 5);
    EXPECT_FALSE(hidden->activeSelf());
    ASSERT_EQ(capture.errors().size(), 1u);
    EXPECT_NE(capture.errors()[0].find("NoSuchMethod"), std::string::npos);
}

}  // namespace
}  // namespace sk
