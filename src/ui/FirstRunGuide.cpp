#include "ui/FirstRunGuide.h"

#include <cmath>

#include "data/Progress.h"
#include "level/GameManager.h"
#include "level/GamePause.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "ui/PlayUI.h"

namespace sk {

SK_COMPONENT(FirstRunGuide, Behaviour) {
    r.Field("playUI", &FirstRunGuide::playUI);
    r.Field("hand", &FirstRunGuide::hand);
}

namespace {

bool Done(const char* key) { return Progress::GuideStepDone(key); }

// A finger or the mouse went down this frame outside the interface: a tap into the room.
bool TappedTheRoom() {
    for (const Touch& t : Input::touches())
        if (t.phase == TouchPhase::Began && !EventSystem::IsPointerOverGameObject(t.fingerId)) return true;
    return Input::GetMouseButtonDown(0) && !EventSystem::IsPointerOverGameObject();
}

Vector2 MousePoint() {
    Vector3 m = Input::mousePosition();
    return Vector2(m.x, m.y);
}

}  // namespace

FirstRunGuide::Step FirstRunGuide::Wanted() const {
    GameManager* gm = GameManager::instance;
    if (!gm || GamePause::paused()) return Step::None;
    if (gm->gp == GamePhase::Start && !Done(LOOK_DONE)) return Step::Look;
    if (gm->gp == GamePhase::Play && !Done(THROW_DONE)) return Step::Throw;
    return Step::None;
}

void FirstRunGuide::Update() {
    Show(Wanted());
    clock_ += Time::unscaledDeltaTime();
    if (shown_ == Step::Look) WatchLook();
    else if (shown_ == Step::Throw) WatchThrow();
}

void FirstRunGuide::Show(Step step) {
    if (step == shown_) return;
    if (playUI) {
        if (step == Step::Look) playUI->ShowTip(std::string(LOOK_TIP));
        else if (step == Step::Throw) playUI->ShowTip(std::string(THROW_TIP));
        else playUI->HideTip();
    }
    if (hand) hand->SetActive(step != Step::None);
    shown_ = step;
    clock_ = 0;
    dragged_ = 0;
    lastMouse_ = MousePoint();
}

// Done once a finger (or the held mouse) has travelled far enough: the view turned by hand.
void FirstRunGuide::WatchLook() {
    for (const Touch& t : Input::touches())
        if (t.phase == TouchPhase::Moved) dragged_ += t.deltaPosition.magnitude();
    Vector2 mouse = MousePoint();
    if (Input::GetMouseButton(0) && Input::touchCount() == 0) dragged_ += (mouse - lastMouse_).magnitude();
    lastMouse_ = mouse;
    if (dragged_ >= DRAG_DONE_PIXELS) {
        Progress::FinishGuideStep(LOOK_DONE);
        Show(Step::None);
        return;
    }
    // The hand sweeps left and right across the middle of the screen.
    float scale = CanvasScale();
    Vector2 centre(Screen::width() * 0.5f / scale, Screen::height() * 0.45f / scale);
    PlaceHand(centre + Vector2(std::sin(clock_ * 2.4f) * 140.0f, 0));
}

// Done at the first tap into the room while a creature is found; the hand taps the creature.
void FirstRunGuide::WatchThrow() {
    if (TappedTheRoom()) {
        Progress::FinishGuideStep(THROW_DONE);
        Show(Step::None);
        return;
    }
    GameManager* gm = GameManager::instance;
    Camera* camera = Camera::main();
    if (!gm || !gm->spider || !camera || !hand) return;
    Vector3 s = camera->WorldToScreenPoint(gm->spider->transform()->position());
    float scale = CanvasScale();
    hand->SetActive(s.z > 0);
    float press = std::fabs(std::sin(clock_ * 4.0f)) * 24.0f;
    PlaceHand(Vector2(s.x / scale, s.y / scale - 10.0f - press));
}

// Screen pixels per canvas unit; the canvas is looked up once, not every frame.
float FirstRunGuide::CanvasScale() {
    if (!canvas_) canvas_ = GetComponentInParent<Canvas>();
    return canvas_ && canvas_->scaleFactor() > 0 ? canvas_->scaleFactor() : 1;
}

void FirstRunGuide::PlaceHand(Vector2 canvasPoint) {
    if (!hand) return;
    if (auto* rect = hand->GetComponent<RectTransform>()) rect->SetAnchoredPosition(canvasPoint);
}

}  // namespace sk
