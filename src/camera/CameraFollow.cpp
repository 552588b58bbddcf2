/*
 * Drives a camera rig through three transforms: the root carries the position and the look, the
 * camera's parent carries the bob and heading, and the camera itself carries pitch and sway. Awake
 * caches them, and the other methods depend on that. Each frame slides the root by keyboard in
 * Update, then pulls it back to a distance band around the target in LateUpdate; FixedUpdate
 * handles the bob. The coroutines write the same transforms over several frames, so the late step
 * still acts on the root during a flight.
 */
#include "camera/CameraFollow.h"

#include "creatures/FollowSpider.h"
#include "creatures/Region.h"
#include "data/Accessibility.h"
#include "hunt/Hunt.h"
#include "platform/core/Random.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace sk {

SK_ENUM(CameraState, {{"Look", CameraState::Look},
                      {"Follow", CameraState::Follow},
                      {"LookAndFollow", CameraState::LookAndFollow},
                      {"FollowLine", CameraState::FollowLine},
                      {"LookAndFollowLine", CameraState::LookAndFollowLine},
                      {"Nothing", CameraState::Nothing}});

// The cached transforms and run-time values such as curUndulate and distance are not registered,
// because Awake, Start and the per-frame steps fill them.
SK_COMPONENT(CameraFollow, Behaviour) {
    r.Field("cameraState", &CameraFollow::cameraState);
    r.Field("target", &CameraFollow::target);
    r.Field("faceNode", &CameraFollow::faceNode);
    r.Field("heigth", &CameraFollow::heigth);
    r.Field("followSpeed", &CameraFollow::followSpeed);
    r.Field("followSpeedPostion", &CameraFollow::followSpeedPostion);
    r.Field("distanceMinFollow", &CameraFollow::distanceMinFollow);
    r.Field("distanceMaxFollow", &CameraFollow::distanceMaxFollow);
    r.Field("moveXSpeed", &CameraFollow::moveXSpeed);
    r.Field("moveYSpeed", &CameraFollow::moveYSpeed);
    r.Field("moveRotationSpeed", &CameraFollow::moveRotationSpeed);
    r.Field("followLineSpeedPostion", &CameraFollow::followLineSpeedPostion);
    r.Field("moveSpeedPC", &CameraFollow::moveSpeedPC);
    r.Field("curUndulateDir", &CameraFollow::curUndulateDir);
    r.Field("isFollow", &CameraFollow::isFollow);
    r.Field("isUndulate", &CameraFollow::isUndulate);
    r.Field("animationCurve", &CameraFollow::animationCurve);
}

namespace {

// Phases in which the keyboard may slide the rig; in any other phase Update returns before it
// reads the axes.
bool InputPhase(GamePhase gp) {
    return gp == GamePhase::Start || gp == GamePhase::Play || gp == GamePhase::Check;
}

}  // namespace

void CameraFollow::Awake() {
    self = transform();
    cameraRoot = transform()->root();
    cameraParent = transform()->parent();
}

void CameraFollow::Start() {
    Hunt* hunt = Hunt::current;
    // The rig is a template of its own, so the scene's target point is taken from the controller
    // when the template could not name it.
    if (!target && hunt && hunt->targetPoint) target = hunt->targetPoint->transform();
    if (hunt && hunt->region && !hunt->region->cameraPos.empty() && hunt->region->cameraPos[0]) {
        Transform* view = hunt->region->cameraPos[0]->transform();
        cameraRoot->SetPositionAndRotation(view->position(), view->rotation());
    }
    // Must come after the root is placed above, since the offset is measured from the root's
    // position. Without a target it changes nothing.
    SetDistance(target);
    targetV3 = Vector3::zero;
    selfV3 = Vector3::zero;
}

void CameraFollow::Update() {
    // Runs down to just below 0 and stops there; CameraRotatioCoroutine refuses new sways while it
    // is above 0.
    if (coroutineTime >= 0) coroutineTime -= Time::deltaTime();

    // Keyboard sliding; on phones both axes read 0.
    Hunt* hunt = Hunt::current;
    if (!hunt || !InputPhase(hunt->gp)) return;
    // The axes are taken relative to the camera's view. Dropping y keeps the slide level but
    // shortens it with pitch: looking 60 degrees down leaves half the forward length.
    Vector3 m = self->forward() * Input::GetAxis("Vertical") + self->right() * Input::GetAxis("Horizontal");
    m.y = 0;
    if (m == Vector3::zero) return;
    RaycastHit hit;
    // The probe looks ahead by the length of m, 1 unit for one full axis on a level view, not by
    // the length of the step taken below.
    if (Physics::Raycast(self->position(), m, hit) && hit.distance < m.magnitude()) return;
    cameraRoot->SetPosition(cameraRoot->position() + m * Time::fixedDeltaTime() * moveSpeedPC);
}

void CameraFollow::FixedUpdate() {
    if (isUndulate) {
        // The last key's time is the cycle length; an empty curve, or one ending at 0, keeps t at
        // 0. With a last key at 0.8 and 2 s elapsed, Repeat gives 0.4.
        float cycle = animationCurve.length() > 0 ? animationCurve[animationCurve.length() - 1].time : 0;
        float t = cycle > 0 ? Mathf::Repeat(Time::time() - undulateTime, cycle) : 0;
        curUndulate = animationCurve.Evaluate(t);
    } else {
        // Sinks at a constant rate; a step that lands below 0 is corrected to 0 on the next tick.
        if (curUndulate > 0) curUndulate -= Time::fixedDeltaTime() * curUndulateDir;
        else curUndulate = 0;
        // Kept at the current time while the bob is off, so the next bob starts at the beginning
        // of the curve.
        undulateTime = Time::time();
    }
    // Motion scaling affects only the displayed height, not curUndulate. The whole local position
    // is written, so any x or z offset on the parent is lost.
    if (cameraParent) cameraParent->SetLocalPosition(Vector3(0, curUndulate * Accessibility::MotionScale(), 0));
}

void CameraFollow::LateUpdate() {
    Hunt* hunt = Hunt::current;
    if (hunt && hunt->gameType == GameType::PC) return;
    if (!target) return;
    float dt = Time::deltaTime();

    if (cameraState == CameraState::Look || cameraState == CameraState::LookAndFollow) {
        Quaternion look = Quaternion::LookRotation(target->position() - cameraRoot->position());
        cameraRoot->SetRotation(Quaternion::Lerp(cameraRoot->rotation(), look, dt * followSpeed));
    }

    Vector3 t = target->position();
    Vector3 s = self->position();
    // Height is dropped so that the band is measured along the floor. The distance is taken from
    // the camera, although it is the root that gets moved.
    targetV3 = Vector3(t.x, 0, t.z);
    selfV3 = Vector3(s.x, 0, s.z);
    float d = Vector3::Distance(targetV3, selfV3);
    distanceV2 = d;

    Vector3 root = cameraRoot->position();
    // Inside the band only the height is eased, in every state including Nothing. With limits 2
    // and 2.3, a distance of 2.1 ends here, while exactly 2 or 2.3 goes on to the correction.
    if (d > distanceMinFollow && d < distanceMaxFollow) {
        cameraRoot->SetPosition(Vector3::Lerp(root, Vector3(root.x, heigth, root.z), dt * followSpeedPostion));
        return;
    }

    // Aims at the nearer edge of the band on the camera's current side of the target. For a target
    // at x 0 and a camera at x 4, u.x is 1 and the aim is x 2.3; from x 1 it would be x 2.
    Vector3 u = (selfV3 - targetV3).normalized();
    float band = d > distanceMaxFollow ? distanceMaxFollow : distanceMinFollow;
    distance.x = u.x * band;
    distance.z = u.z * band;
    Vector3 aim = targetV3 + distance;
    switch (cameraState) {
        case CameraState::Follow:
        case CameraState::LookAndFollow:
            cameraRoot->SetPosition(Vector3::Lerp(root, aim, dt * followSpeedPostion));
            break;
        case CameraState::FollowLine:
        case CameraState::LookAndFollowLine:
            cameraRoot->SetPosition(Vector3::MoveTowards(root, aim, dt * followLineSpeedPostion));
            break;
        case CameraState::Look:
        case CameraState::Nothing:
            break;
    }
}

// Only y outlasts the next correction, because LateUpdate rewrites x and z. As targetV3 has y 0,
// distance.y is the absolute height of the aim.
void CameraFollow::SetDistance(Transform* target) {
    if (!target) return;
    distance = cameraRoot->position() - target->position();
    distance.y = heigth;
}

// Takes the offset itself, not a world point; its y becomes the height aimed at outside the band.
void CameraFollow::SetDistance(Vector3 pos) { distance = pos; }

// Replaces whatever state was set, including the line states and Nothing.
void CameraFollow::OpenFollow() {
    SetDistance(target);
    cameraState = isFollow ? CameraState::LookAndFollow : CameraState::Look;
}

// Splits the turn: the parent takes only the heading, the camera only the pitch. Each call covers
// a tenth of t of the remaining angle, so t = 1 closes 10 percent.
void CameraFollow::LookTarget(Transform* target, float t) {
    if (!target) return;
    float f = t * 0.1f;
    Transform* yaw = cameraParent;
    Quaternion q = Quaternion::Lerp(yaw->rotation(), Quaternion::LookRotation(target->position() - yaw->position()), f);
    Vector3 yawAngles = yaw->eulerAngles();
    yaw->SetEulerAngles(Vector3(yawAngles.x, q.eulerAngles().y, yawAngles.z));

    Quaternion r = Quaternion::Lerp(self->rotation(), Quaternion::LookRotation(target->position() - self->position()), f);
    // Read again because the parent has just turned; the camera copies its heading and roll,
    // leaving pitch as its own angle.
    yawAngles = yaw->eulerAngles();
    self->SetEulerAngles(Vector3(r.eulerAngles().x, yawAngles.y, yawAngles.z));
}

// Widens the field of view from 55 to 60 over t seconds and leaves it there; halfway it is 57.5.
// The clamp absorbs the last frame, where remaining drops below 0.
Coroutine CameraFollow::BackOff(float t) {
    Camera* camera = GetComponent<Camera>();
    float remaining = t;
    while (remaining > 0) {
        remaining -= Time::deltaTime();
        if (camera) camera->fieldOfView = Mathf::Clamp(55 + 5 * (1 - remaining / t), 55.0f, 60.0f);
        co_await NextFrame();
    }
}

// Shakes the root in count jolts, then eases it home. Each jolt lasts t / count and the return
// takes one more: t = 1 with count = 4 gives 1.25 s in total. count must be at least 1.
Coroutine CameraFollow::BackOff2(int count, float t) {
    // Past this point the coroutine works on locals only. The root is tested after each wait in
    // the loops, since it can be destroyed between frames.
    Ref<Transform> root = cameraRoot;
    Vector3 home = root->position();
    float step = t / count;
    Vector3 aim = home;
    for (int i = 0; i < count; ++i) {
        float a = Random::Range(-0.1f, 0.1f);
        float b = Random::Range(-0.1f, 0.1f);
        float c = Random::Range(-0.1f, 0.1f);
        // Reduced motion draws the same numbers (the run stays the same) but does not move.
        aim = root->position() - Vector3(a, 0.6f * b, 0.4f * c) * Accessibility::MotionScale();
        float remaining = step;
        while (remaining > 0) {
            remaining -= Time::deltaTime();
            root->SetPosition(Vector3::Lerp(home, aim, 1 - remaining / step));
            co_await NextFrame();
            if (!root) co_return;
        }
    }
    float remaining = step;
    while (remaining > 0) {
        remaining -= Time::deltaTime();
        root->SetPosition(Vector3::Lerp(home, aim, remaining / step));
        co_await NextFrame();
        if (!root) co_return;
    }
    // Restores the exact start position, whatever factor the last frame ended on.
    root->SetPosition(home);
    co_await NextFrame();
}

// Flies the root to the target in one second, re-reading the target each frame so a moving view is
// followed. With no target the root holds its pose for that second and the arrival is still
// reported; if the root is gone, it is not.
Coroutine CameraFollow::GoToPositionAndRotation(Ref<Transform> target) {
    Ref<Transform> root = cameraRoot;
    if (!root) co_return;
    Vector3 startPos = root->position();
    Quaternion startRot = root->rotation();
    Vector3 endPos = target ? target->position() : startPos;
    Quaternion endRot = target ? target->rotation() : startRot;
    float remaining = 1;
    while (remaining > 0) {
        remaining -= Time::deltaTime();
        if (!root) co_return;
        // A view destroyed mid-flight: the flight ends at its last pose and the level still
        // reaches Check, instead of waiting in CameraMove for good.
        if (target) {
            endPos = target->position();
            endRot = target->rotation();
        }
        float f = 1 - remaining;
        root->SetPosition(Vector3::Lerp(startPos, endPos, f));
        root->SetRotation(Quaternion::Lerp(startRot, endRot, f));
        co_await NextFrame();
    }
    if (Hunt* hunt = Hunt::current) hunt->AtHidingPlace();
}

Coroutine CameraFollow::GoToPositionAndRotation(Vector3 targetPos, Quaternion targetRotation, float time, float wait) {
    co_await WaitForSeconds(wait);
    Ref<Transform> root = cameraRoot;
    // The start pose is read after the wait, so movement during the delay does not cause a jump.
    Vector3 startPos = root->position();
    Quaternion startRot = root->rotation();
    float remaining = time;
    while (remaining > 0) {
        remaining -= Time::deltaTime();
        if (!root) co_return;
        float f = 1 - remaining / time;
        root->SetPosition(Vector3::Lerp(startPos, targetPos, f));
        root->SetRotation(Quaternion::Lerp(startRot, targetRotation, f));
        co_await NextFrame();
    }
}

// Rolls at 5 degrees per second of counted time, one fixed step per frame. With time = 2 and full
// motion it tips 5 degrees, swings back 10 and returns 5.
Coroutine CameraFollow::CameraRotation(float time, float wait) {
    co_await WaitForSeconds(wait);
    // Tip one way, swing through to the other side, come back.
    const float phases[] = {time * 0.5f, time, time * 0.5f};
    const float signs[] = {1, -1, 1};
    for (int p = 0; p < 3; ++p) {
        float remaining = phases[p];
        while (remaining > 0) {
            float step = Time::fixedDeltaTime();
            remaining -= step;
            Vector3 e = transform()->localEulerAngles();
            transform()->SetLocalEulerAngles(Vector3(e.x, e.y, e.z + signs[p] * 5 * step * Accessibility::MotionScale()));
            co_await NextFrame();
        }
    }
    // The steps need not cancel exactly, so the roll is cleared to keep remainders from adding up
    // over several sways.
    Vector3 e = transform()->localEulerAngles();
    transform()->SetLocalEulerAngles(Vector3(e.x, e.y, 0));
}

// A request made while the countdown is above 0 is dropped, not queued.
void CameraFollow::CameraRotatioCoroutine(float t, float wait) {
    if (coroutineTime > 0) return;
    StartCoroutine(CameraRotation(t, wait));
    coroutineTime = t;
}

}  // namespace sk
