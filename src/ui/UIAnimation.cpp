/*
 * Moves, turns, scales or fades its object along a show curve, and scales it along a hide curve
 * before switching it off. Enabling the object sets the curve's wrap mode and starts the show
 * routine, which each frame turns elapsed interface time into a curve value; CurveOffset makes a
 * vector of that value and ApplyShowValue writes it to the chosen property. Other code can swap
 * the show curve and replay it through SetAnimationCurve.
 */
#include "ui/UIAnimation.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace sk {

SK_ENUM(AnimationType, {{"Position", AnimationType::Position},
                        {"LocalPositon", AnimationType::LocalPositon},
                        {"LocalScale", AnimationType::LocalScale},
                        {"Rotation", AnimationType::Rotation},
                        {"LocalRotation", AnimationType::LocalRotation},
                        {"Alpha", AnimationType::Alpha}});

SK_ENUM(AnimationMoveType, {{"Clamp", AnimationMoveType::Clamp},
                            {"PingPong", AnimationMoveType::PingPong},
                            {"Loop", AnimationMoveType::Loop}});

SK_COMPONENT(UIAnimation, Behaviour) {
    r.Field("animationCurveShow", &UIAnimation::animationCurveShow);
    r.Field("animationCurveHide", &UIAnimation::animationCurveHide);
    r.Field("animationType", &UIAnimation::animationType);
    r.Field("animationMoveType", &UIAnimation::animationMoveType);
    r.Field("initialV3", &UIAnimation::initialV3);
    r.Field("targetV3", &UIAnimation::targetV3);
    r.Field("localInitialV3", &UIAnimation::localInitialV3);
    r.Field("initialAlpha", &UIAnimation::initialAlpha);
    r.Field("targetAlpha", &UIAnimation::targetAlpha);
    r.Field("enable", &UIAnimation::enable);
    r.Field("delay", &UIAnimation::delay);
    r.Field("delayTime", &UIAnimation::delayTime);
    r.Method("ShowUIAnimaition", &UIAnimation::ShowUIAnimaition);
    r.Method("ShowAnimation", &UIAnimation::ShowAnimation);
    r.Method("HideUI", &UIAnimation::HideUI);
    r.Routine("ShowUIAnimationFromCurve", &UIAnimation::ShowUIAnimationFromCurve);
    r.Routine("HideUIAnimationFromCurve", &UIAnimation::HideUIAnimationFromCurve);
}

void UIAnimation::Awake() {
    // LocalPositon adds its offset to this position. It is captured once, so a replay starts from
    // the same base and not from where the last run ended.
    localInitialV3 = transform()->localPosition();
    // Interface panels open and close over the pause screen; props of the room stay frozen.
    SetRunsWhilePaused(GetComponent<RectTransform>() != nullptr);
}

void UIAnimation::OnEnable() {
    if (!enable) return;
    // The wrap mode is stored in the curve itself, so a curve passed to SetAnimationCurve keeps
    // its own mode until the object is next enabled.
    switch (animationMoveType) {
        case AnimationMoveType::Clamp: animationCurveShow.postWrapMode = WrapMode::Clamp; break;
        case AnimationMoveType::PingPong: animationCurveShow.postWrapMode = WrapMode::PingPong; break;
        case AnimationMoveType::Loop: animationCurveShow.postWrapMode = WrapMode::Loop; break;
    }
    ShowUIAnimaition();
}

void UIAnimation::ShowUIAnimaition() { StartCoroutine(ShowUIAnimationFromCurve()); }

void UIAnimation::ShowAnimation() {
    // An object that is switched off is skipped; if enable is set, OnEnable plays the show when it
    // becomes active.
    if (gameObject()->activeSelf()) ShowUIAnimaition();
}

void UIAnimation::HideUI() { StartCoroutine(HideUIAnimationFromCurve()); }

void UIAnimation::SetAnimationCurve(AnimationCurve animationCurve, bool play) {
    animationCurveShow = std::move(animationCurve);
    if (play) ShowAnimation();
}

void UIAnimation::SetAnimationCurve(AnimationCurve animationCurve, AnimationType type, Vector3 initial,
                                    Vector3 target, bool play, float delaySeconds) {
    animationCurveShow = std::move(animationCurve);
    animationType = type;
    initialV3 = initial;
    targetV3 = target;
    // The active check in ShowAnimation happens when the delay is over, so an object hidden in the
    // meantime does not play.
    if (play) Invoke(this, &UIAnimation::ShowAnimation, delaySeconds);
}

// Inside [0, 1] the point on the line; above 1 the line continued past the target; below 0 the
// whole interpolation at -a (at most 1), negated.
Vector3 UIAnimation::CurveOffset(Vector3 initial, Vector3 target, float a) {
    Vector3 span = target - initial;
    // On one axis with initial 10 and target 30: a = 0.5 gives 20, a = 1.2 gives 30 + 20 * 0.2 =
    // 34, a = -0.25 gives -(10 + 5) = -15, and a = -3 is capped to give -30.
    if (a > 1) return target + span * (a - 1);
    if (a < 0) return -(initial + span * std::min(-a, 1.0f));
    return initial + span * a;
}

void UIAnimation::ApplyShowValue(float a) {
    // For Position, LocalScale and Rotation the result is added to initialV3: initial 1 and target
    // 3 give a scale of 2 at a = 0 and 4 at a = 1. LocalPositon adds it to the captured position,
    // and LocalRotation uses it alone.
    Vector3 v = CurveOffset(initialV3, targetV3, a);
    Transform* t = transform();
    switch (animationType) {
        case AnimationType::Position: t->SetPosition(initialV3 + v); break;
        case AnimationType::LocalPositon: t->SetLocalPosition(localInitialV3 + v); break;
        case AnimationType::LocalScale: t->SetLocalScale(initialV3 + v); break;
        case AnimationType::Rotation: t->SetEulerAngles(initialV3 + v); break;
        case AnimationType::LocalRotation: t->SetLocalEulerAngles(v); break;
        case AnimationType::Alpha:
            if (auto* image = GetComponent<Image>()) {
                Color c = image->color;
                // Unlike the vectors, alpha does not follow a curve past its ends: from 0.2 to 1,
                // a = 0.5 gives 0.6 and a = 1.3 stays at 1.
                c.a = initialAlpha + Mathf::Clamp01(a) * (targetAlpha - initialAlpha);
                image->color = c;
            }
            break;
    }
}

Coroutine UIAnimation::ShowUIAnimationFromCurve() {
    // A curve with fewer than two keys describes no motion, so the object is left untouched.
    if (animationCurveShow.length() < 2) co_return;
    // Clamp ends with the last key; PingPong and Loop go on for 999 seconds of interface time.
    float endTime = animationMoveType == AnimationMoveType::Clamp
                        ? animationCurveShow[animationCurveShow.length() - 1].time
                        : 999.0f;
    float elapsed = 0;
    while (elapsed < endTime) {
        // Time advances before the curve is read, so the last pass lands on or after endTime. With
        // the Clamp wrap mode that yields the last key's value, and the object comes to rest in
        // its final pose.
        elapsed += Time::interfaceDeltaTime();
        ApplyShowValue(animationCurveShow.Evaluate(elapsed));
        co_await NextFrame();
    }
    co_await NextFrame();
}

// A hide curve without keys has nothing to play: the object is hidden on the next frame.
Coroutine UIAnimation::HideUIAnimationFromCurve() {
    float endTime = animationCurveHide.length() > 0 ? animationCurveHide[animationCurveHide.length() - 1].time : 0;
    float elapsed = 0;
    while (elapsed < endTime) {
        elapsed += Time::interfaceDeltaTime();
        // The curve value is the scale itself and not a factor on the current scale, so 0.5 means
        // half size whatever the object had before.
        transform()->SetLocalScale(Vector3::one * animationCurveHide.Evaluate(elapsed));
        co_await NextFrame();
    }
    co_await NextFrame();
    gameObject()->SetActive(false);
}

}  // namespace sk
