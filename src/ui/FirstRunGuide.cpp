#include "ui/FirstRunGuide.h"

#include <cmath>

#include "data/Messages.h"
#include "data/Progress.h"
#include "hunt/GamePause.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/PlayLevel.h"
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
    PlayLevel* gm = PlayLevel::current;
    if (!gm || GamePause::paused()) return Step::None;
    if (gm->gp == GamePhase::Start && !Done(LOOK_DONE)) return Step::Look;
    if (gm->gp == GamePhase::Play && !Done(THROW_DONE)) return Step::Throw;
    return Step::None;
}

void FirstRunGuide::Update() {
    Step wanted = Wanted();
    // The camera's own flight to the creature showed the look around as well as a drag would.
    PlayLevel* gm = PlayLevel::current;
    if (shown_ == Step::Look && wanted != Step::Look && gm && gm->gp == GamePhase::Play) Progress::FinishGuideStep(LOOK_DONE);
    Show(wanted);
    clock_ += Time::unscaledDeltaTime();
    if (shown_ == Step::Look) WatchLook();
    else if (shown_ == Step::Throw) WatchThrow();
}

void FirstRunGuide::LevelWon() { Progress::FinishGuideStep(LOOK_DONE); }

void FirstRunGuide::Show(Step step) {
    if (step == shown_) return;
    if (playUI) {
        if (step == Step::Look) playUI->ShowTip(std::string(Messages::LOOK_TIP));
        else if (step == Step::Throw) playUI->ShowTip(std::string(Messages::THROW_TIP));
        else playUI->HideTip();
    }
    if (hand) hand->SetActive(step != Step::None);
    PutTipHome();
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
    PlaceTip(CreatureInView(), BESIDE);
    // The hand sweeps left and right across the middle of the screen.
    PlaceHand(ToCanvas(Vector2(Screen::width() * 0.5f, SweepHeight())) + Vector2(std::sin(clock_ * 2.4f) * 140.0f, 0));
}

// Done at the first tap into the room while a creature is found; the hand taps the creature.
void FirstRunGuide::WatchThrow() {
    if (TappedTheRoom()) {
        Progress::FinishGuideStep(THROW_DONE);
        Show(Step::None);
        return;
    }
    PlayLevel* gm = PlayLevel::current;
    Camera* camera = Camera::main();
    if (!gm || !gm->spider || !camera || !hand) return;
    Vector3 s = camera->WorldToScreenPoint(gm->spider->transform()->position());
    hand->SetActive(s.z > 0);
    PlaceTip(s.z > 0 ? std::optional(Vector2(s.x, s.y)) : std::nullopt, BESIDE + HAND_REACH);
    float press = std::fabs(std::sin(clock_ * 4.0f)) * 24.0f;
    // Beside the creature, pointing at it from below right: on it, the hand would hide it.
    PlaceHand(ToCanvas(Vector2(s.x, s.y)) + Vector2(BESIDE, -BESIDE - press));
}

// The screen height the look hand sweeps at: the middle, or above or below it when a creature
// in view lies in the middle band.
float FirstRunGuide::SweepHeight() {
    const float h = static_cast<float>(Screen::height());
    const float band = BESIDE * 2 * Scale();
    std::optional<Vector2> inView = CreatureInView();
    float creature = inView ? inView->y : -1e9f;
    for (float share : {0.45f, 0.28f, 0.62f})
        if (std::fabs(h * share - creature) > band) return h * share;
    return h * 0.45f;
}

// The screen point of the first live creature, when it is in view.
std::optional<Vector2> FirstRunGuide::CreatureInView() {
    PlayLevel* gm = PlayLevel::current;
    Camera* camera = Camera::main();
    if (gm && camera)
        for (const Ref<GameObject>& c : gm->spiders)
            if (c && c->activeInHierarchy()) {
                Vector3 s = camera->WorldToScreenPoint(c->transform()->position());
                if (s.z > 0 && s.x >= 0 && s.x <= Screen::width() && s.y >= 0 && s.y <= Screen::height())
                    return Vector2(s.x, s.y);
                break;
            }
    return std::nullopt;
}

// Screen pixels per canvas unit.
float FirstRunGuide::Scale() {
    if (!canvas_) canvas_ = GetComponentInParent<Canvas>();
    return canvas_ && canvas_->scaleFactor() > 0 ? canvas_->scaleFactor() : 1;
}

// The tip's line keeps clear of a creature on screen, from BESIDE above it to `below` under it
// (where the hand points): at its designed height, else mirrored below the middle, else at the
// middle.
void FirstRunGuide::PlaceTip(std::optional<Vector2> creature, float below) {
    RectTransform* tip = playUI && playUI->tipText ? playUI->tipText->rectTransform() : nullptr;
    if (!tip) return;
    if (!tipHome_) tipHome_ = tip->anchoredPosition();
    Vector2 at = *tipHome_;
    if (creature) {
        Vector3 c[4];
        tip->GetWorldCorners(c);
        float half = (c[2].y - c[0].y) * 0.5f, middle = (c[0].y + c[2].y) * 0.5f, scale = Scale();
        for (float y : {tipHome_->y, -tipHome_->y, 0.0f}) {
            float shown = middle + (y - tip->anchoredPosition().y) * scale;
            if (shown + half < creature->y - below * scale || shown - half > creature->y + BESIDE * scale) {
                at.y = y;
                break;
            }
        }
    }
    if (tip->anchoredPosition() != at) tip->SetAnchoredPosition(at);
}

void FirstRunGuide::PutTipHome() {
    RectTransform* tip = playUI && playUI->tipText ? playUI->tipText->rectTransform() : nullptr;
    if (tip && tipHome_ && tip->anchoredPosition() != *tipHome_) tip->SetAnchoredPosition(*tipHome_);
}

// A screen point where the hand's anchor places it; the canvas is looked up once, not every frame.
Vector2 FirstRunGuide::ToCanvas(Vector2 screen) {
    if (!canvas_) canvas_ = GetComponentInParent<Canvas>();
    return canvas_ ? canvas_->ScreenToCanvasPoint(screen) : screen;
}

void FirstRunGuide::PlaceHand(Vector2 canvasPoint) {
    if (!hand) return;
    if (auto* rect = hand->GetComponent<RectTransform>()) rect->SetAnchoredPosition(canvasPoint);
}

}  // namespace sk
