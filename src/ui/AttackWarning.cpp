/*
 * Warns the player about the creature that will attack soonest. Each LateUpdate picks that threat
 * from the current level, switches off the outlines of the others, and either hides the warning or
 * places it. A threat in view gets a pulsing ring and outline, while one out of view gets only the
 * countdown, near the indicator or a screen edge. clock_ drives the pulse, and buzzed_ limits the
 * vibration.
 */
#include "ui/AttackWarning.h"

#include <algorithm>
#include <cmath>

#include "creatures/Worm.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Outline.h"
#include "platform/services/Haptics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/PlayLevel.h"

namespace sk {

SK_COMPONENT(AttackWarning, Behaviour) {
    r.Field("ring", &AttackWarning::ring);
    r.Field("countdown", &AttackWarning::countdown);
}

namespace {

constexpr float kPulsesPerSecond = 2;
constexpr float kCountdownOffset = 95;  // canvas units from the creature or the indicator
const Color kAmber(1.0f, 0.75f, 0.2f, 1);
const Color kRed(1.0f, 0.22f, 0.18f, 1);

void SetShown(Component* c, bool shown) {
    // Called every frame, so the active state is touched only when it really changes.
    if (c && c->gameObject()->activeSelf() != shown) c->gameObject()->SetActive(shown);
}

void PlaceAt(Component* c, Vector2 canvasPoint) {
    if (auto* rt = c ? c->GetComponent<RectTransform>() : nullptr) rt->SetAnchoredPosition(canvasPoint);
}

}  // namespace

// Nearest in time, not in distance. Dead, burning and inactive creatures are passed over, and on a
// tie the one listed first wins.
AttackWarning::Threat AttackWarning::Nearest(const PlayLevel& gm) {
    Threat best;
    for (const Ref<GameObject>& creature : gm.spiders) {
        Worm* worm = creature ? creature->GetComponentInChildren<Worm>(true) : nullptr;
        if (!worm || !worm->isAct || worm->wormState == WormState::Death || worm->wormState == WormState::Fire) continue;
        // A creature already attacking, or with a negative attactTime, counts as 0 seconds left.
        // Otherwise endTime 5 and attactTime 3.2 leave 1.8.
        float left = worm->wormState == WormState::Attack || worm->attactTime < 0
                         ? 0
                         : std::max(0.0f, worm->endTime - worm->attactTime);
        if (!best.worm || left < best.left) best = {creature.get(), worm, left};
    }
    return best;
}

void AttackWarning::LateUpdate() {
    PlayLevel* gm = PlayLevel::current;
    bool live = gm && (gm->gp == GamePhase::Start || gm->gp == GamePhase::Play || gm->gp == GamePhase::Check);
    // Outside the live phases the threat is empty, so the loop below clears every existing rim and
    // the warning hides.
    Threat threat = live ? Nearest(*gm) : Threat{};
    // Creatures carry no outline of their own: only the threat's rim shows, and only while warned.
    if (gm)
        for (const Ref<GameObject>& creature : gm->spiders)
            if (Outline* rim = creature ? creature->GetComponent<Outline>() : nullptr; rim && creature.get() != threat.creature)
                rim->outlineLayer = 0;
    if (!threat.worm || threat.left > WARN_SECONDS) {
        // The loop above skipped the threat itself, so its rim is cleared here while the attack is
        // still too far off.
        if (Outline* rim = threat.creature ? threat.creature->GetComponent<Outline>() : nullptr) rim->outlineLayer = 0;
        return Hide();
    }
    clock_ += Time::deltaTime();  // game time: a paused level's warning stands still too
    // Remembering the creature gives one pulse as it crosses the limit instead of one per frame.
    if (threat.left <= BUZZ_SECONDS && buzzed_.get() != threat.worm) {
        buzzed_ = threat.worm;
        Haptics::Pulse(BUZZ_INTENSITY);
    }
    Place(threat.creature, threat.left);
}

void AttackWarning::Place(GameObject* creature, float left) {
    Camera* camera = Camera::main();
    if (!camera) return Hide();
    Vector3 s = camera->WorldToScreenPoint(creature->transform()->position());
    // A point behind the camera can still project inside the screen bounds, hence the test on z.
    bool inView = s.z > 0 && s.x >= 0 && s.y >= 0 && s.x <= Screen::width() && s.y <= Screen::height();
    // Runs between 0 and 1 twice a second: at clock_ 0.125 the sine is 1 and pulse is 1, at 0.375
    // pulse is 0.
    float pulse = 0.5f + 0.5f * std::sin(clock_ * kPulsesPerSecond * 6.2831853f);
    Vector2 spot;
    if (inView) {
        spot = ToCanvas(Vector2(s.x, s.y));
        SetShown(ring.get(), true);
        PlaceAt(ring.get(), spot);
        if (ring) {
            ring->transform()->SetLocalScale(Vector3::one * (0.8f + 0.4f * pulse));
            ring->color = Color::Lerp(kAmber, kRed, pulse);
        }
        // The creature itself pulses too: a rim round its body swells and turns red.
        Outline* rim = creature->GetComponent<Outline>();
        if (!rim) rim = creature->AddComponent<Outline>();
        rim->outlineLayer = 1;
        // The width swings from 2 to 8 in step with the ring, whose scale goes from 0.8 to 1.2.
        rim->outlineWidth = 2 + 6 * pulse;
        rim->outlineColor = Color::Lerp(kAmber, kRed, pulse);
    } else {
        SetShown(ring.get(), false);
        if (Outline* rim = creature->GetComponent<Outline>()) rim->outlineLayer = 0;
        PlayLevel* gm = PlayLevel::current;
        GameObject* arrow = gm ? gm->dangerouslmage.get() : nullptr;
        Vector3 at = arrow && arrow->activeInHierarchy() ? arrow->transform()->position() : s;
        // Behind the camera the projection is mirrored, so x is flipped: on a 720 wide screen 200
        // becomes 520. The clamp below then keeps the spot on screen.
        if (!(arrow && arrow->activeInHierarchy()) && s.z <= 0) at = Vector3(Screen::width() - s.x, 0, 0);
        spot = ToCanvas(Vector2(std::clamp(at.x, 0.0f, float(Screen::width())), std::clamp(at.y, 0.0f, float(Screen::height()))));
    }
    SetShown(countdown.get(), true);
    if (!countdown) return;
    // Rounding up shows 1.8 seconds as 2, and "!" appears only when no time is left.
    countdown->SetText(left > 0 ? std::to_string(static_cast<int>(std::ceil(left))) : "!");
    countdown->color = Color::Lerp(kAmber, kRed, pulse);
    // Beside the spot, on the side towards the middle of the screen so it stays on screen.
    RectTransform* area = canvas_ ? canvas_->rectTransform() : nullptr;
    float width = area ? area->sizeDelta().x : 720;
    float side = spot.x < width * 0.5f ? 1.0f : -1.0f;
    PlaceAt(countdown.get(), spot + Vector2(side * kCountdownOffset, 0));
}

void AttackWarning::Hide() {
    SetShown(ring.get(), false);
    SetShown(countdown.get(), false);
}

std::string AttackWarning::shownText() const {
    // Empty when the countdown is missing or hidden, even if it still holds old text.
    return countdown && countdown->gameObject()->activeInHierarchy() ? countdown->GetText() : std::string();
}

Vector2 AttackWarning::ToCanvas(Vector2 screen) {
    // Looked up on first use and then kept; without a canvas the screen point is returned
    // unchanged.
    if (!canvas_) canvas_ = GetComponentInParent<Canvas>();
    return canvas_ ? canvas_->ScreenToCanvasPoint(screen) : screen;
}

}  // namespace sk
