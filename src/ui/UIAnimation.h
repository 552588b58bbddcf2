#pragma once
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Vector3.h"

namespace sk {

// What the show curve drives.
enum class AnimationType { Position = 0, LocalPositon = 1, LocalScale = 2, Rotation = 3, LocalRotation = 4, Alpha = 5 };

// What the show curve does after its last key (and how long the show routine runs).
enum class AnimationMoveType { Clamp = 0, PingPong = 1, Loop = 2 };

// Plays a designer-drawn curve on its object when shown, and a scale-down when hidden.
class UIAnimation : public Behaviour {
public:
    AnimationCurve animationCurveShow;  // value: interpolation factor from initialV3 to targetV3
    AnimationCurve animationCurveHide;  // value: uniform local scale
    AnimationType animationType = AnimationType::Position;
    AnimationMoveType animationMoveType = AnimationMoveType::Clamp;
    Vector3 initialV3 = Vector3(0, 0, 0);
    Vector3 targetV3 = Vector3(0, 0, 0);
    Vector3 localInitialV3 = Vector3(0, 0, 0);  // local position captured on creation
    float initialAlpha = 0;
    float targetAlpha = 0;
    bool enable = true;  // play the show whenever the object becomes active
    bool delay = false;
    float delayTime = 0;

    void Awake() override;
    void OnEnable() override;

    void ShowUIAnimaition();
    void ShowAnimation();
    void HideUI();
    void SetAnimationCurve(AnimationCurve animationCurve, bool play);
    void SetAnimationCurve(AnimationCurve animationCurve, AnimationType type, Vector3 initial, Vector3 target,
                           bool play, float delaySeconds);

    Coroutine ShowUIAnimationFromCurve();
    Coroutine HideUIAnimationFromCurve();

    // The offset that the show curve's value a puts on the line from initialV3 to targetV3.
    static Vector3 CurveOffset(Vector3 initial, Vector3 target, float a);

private:
    void ApplyShowValue(float a);
};

}  // namespace sk
