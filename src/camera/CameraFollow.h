#pragma once
#include <cstdint>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace sk {

class Transform;

// What the late-frame step does with the rig root.
enum class CameraState : int32_t {
    Look = 0,               // turns towards the target
    Follow = 1,             // eases back into the distance band
    LookAndFollow = 2,      // both
    FollowLine = 3,         // moves back into the band at constant speed
    LookAndFollowLine = 4,  // same as FollowLine: does not turn
    Nothing = 5,
};

// Owns the camera rig: root (topmost ancestor), yaw node (the parent) and this camera.
class CameraFollow : public Behaviour {
public:
    CameraState cameraState = CameraState::Look;
    Ref<Transform> target;        // the point the rig looks at and keeps its distance from
    Ref<Transform> cameraRoot;    // set on creation
    Ref<Transform> cameraParent;  // set on creation
    Ref<Transform> faceNode;      // just in front of the lens; attacking creatures jump onto it
    float heigth = 2.87f;         // y at which the rig root is held
    float followSpeed = 1;        // turning rate of the look
    float followSpeedPostion = 1; // rate of the eased follow and the height easing
    float distanceMinFollow = 2;
    float distanceMaxFollow = 2.3f;
    float moveXSpeed = 1;         // pitch sensitivity of the drag
    float moveYSpeed = 1;         // yaw sensitivity of the drag
    float moveRotationSpeed = 1;  // degrees per second of the wave transitions
    float followLineSpeedPostion = 5;  // units per second
    float moveSpeedPC = 5;        // keyboard sliding speed
    float curUndulateDir = 1;     // decay rate of the bob when bobbing is off
    float coroutineTime = 0;      // seconds before another sway may start
    float curUndulate = 0;
    float undulateTime = 0;       // game time at which the bob cycle started
    Ref<Transform> self;          // set on creation
    Vector3 distance;             // rig root offset from the target the follow aims at
    Vector3 targetV3;
    Vector3 selfV3;
    bool isFollow = true;
    bool isUndulate = false;
    AnimationCurve animationCurve;  // bob height over one cycle
    float distanceV2 = 0;           // last horizontal camera-target distance

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    void SetDistance(Transform* target);
    void SetDistance(Vector3 pos);
    void OpenFollow();
    // One step of the automatic turn towards `target`.
    void LookTarget(Transform* target, float t);

    // Timed moves; the caller hosts them.
    Coroutine BackOff(float t);
    Coroutine BackOff2(int count, float t);
    Coroutine GoToPositionAndRotation(Ref<Transform> target);
    Coroutine GoToPositionAndRotation(Vector3 targetPos, Quaternion targetRotation, float time, float wait);
    Coroutine CameraRotation(float time, float wait);
    // Starts one sway on this component unless an earlier one is still running.
    void CameraRotatioCoroutine(float t, float wait);
};

}  // namespace sk
