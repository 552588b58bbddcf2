/*
 * Drives a creature from frame to frame as a state machine over wormState. Update puts back a
 * creature that fell out, walks the path, checks whether the player sees it, counts towards the
 * attack and turns a display creature. Walk, Run and Fire set the speeds WalkPath moves with and
 * Idle zeroes them; a pause at a point is a pending Invoke that restores the earlier state. The
 * attack, the fall and the flashing of the corpse are coroutines beside Update, kept apart from it
 * by wormState and isRegular.
 */
#include "creatures/Worm.h"

#include <algorithm>

#include "camera/CameraFollow.h"
#include "creatures/Layer.h"
#include "creatures/SpiderPath.h"
#include "creatures/Tag.h"
#include "creatures/WormInitData.h"
#include "hunt/Hunt.h"
#include "platform/anim/Animator.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/core/Reflect.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "player/AudioManager.h"
#include "player/Effect.h"

namespace sk {

SK_ENUM(WormState, {{"Idle", WormState::Idle},
                    {"Walk", WormState::Walk},
                    {"Run", WormState::Run},
                    {"Death", WormState::Death},
                    {"Attack", WormState::Attack},
                    {"Fire", WormState::Fire},
                    {"Vertigo", WormState::Vertigo}});

// Only the fields a split copy keeps are reflected; the others start afresh in a copy.
SK_COMPONENT(Worm, Behaviour) {
    // The copy is made when the original is already marked dead, so SplitCopy has to reset the
    // fields here that carry the death or the split over: wormState, division and fireObj. A new
    // field of that sort needs a reset there too.
    r.Field("target", &Worm::target);
    r.Field("rotationSpeed", &Worm::rotationSpeed);
    r.Field("positionSpeed", &Worm::positionSpeed);
    r.Field("rotationAimSpeed", &Worm::rotationAimSpeed);
    r.Field("walkSpeed", &Worm::walkSpeed);
    r.Field("runSpeed", &Worm::runSpeed);
    r.Field("fireSpeed", &Worm::fireSpeed);
    r.Field("deathMaterial", &Worm::deathMaterial);
    r.Field("burntMaterial", &Worm::burntMaterial);
    r.Field("idleMinTimeWalk", &Worm::idleMinTimeWalk);
    r.Field("idleMaxTimeWalk", &Worm::idleMaxTimeWalk);
    r.Field("idleMinTimeRun", &Worm::idleMinTimeRun);
    r.Field("idleMaxTimeRun", &Worm::idleMaxTimeRun);
    r.Field("shockRange", &Worm::shockRange);
    r.Field("dismemberEffect", &Worm::dismemberEffect);
    r.Field("path", &Worm::path);
    r.Field("wormState", &Worm::wormState);
    r.Field("distance", &Worm::distance);
    r.Field("division", &Worm::division);
    r.Field("isFireDeath", &Worm::isFireDeath);
    r.Field("isAct", &Worm::isAct);
    r.Field("hitCount", &Worm::hitCount);
    r.Field("pathNodeMoveType", &Worm::pathNodeMoveType);
    r.Field("pathNodeType", &Worm::pathNodeType);
    r.Field("attactTime", &Worm::attactTime);
    r.Field("endTime", &Worm::endTime);
    r.Field("fireObj", &Worm::fireObj);

    r.Method("Idle", &Worm::Idle);
    r.Method("Walk", &Worm::Walk);
    r.Method("Run", &Worm::Run);
    r.Method("Fire", &Worm::Fire);
    r.Method("Shock", &Worm::Shock);
    r.Method("Fall", &Worm::Fall);
    r.Method("CatchFire", &Worm::CatchFire);
    // The cast picks the overload without arguments. CatchFire schedules it by this name and
    // IsInvoking looks for the same name, so the string must stay the same in all three places.
    r.Method("Death", static_cast<void (Worm::*)()>(&Worm::Death));
    r.Method("OpenDivision", &Worm::OpenDivision);
    r.Method("OpenGravity", &Worm::OpenGravity);
    r.Method("CloseGravity", &Worm::CloseGravity);
    r.Method("OpenTrigger", &Worm::OpenTrigger);
    r.Method("CloseTriggerInvoke", &Worm::CloseTriggerInvoke);
    r.Method("CreateBlood", &Worm::CreateBlood);
    r.Routine("AttackPlayer", &Worm::AttackPlayer);
    r.Routine("DeathWhite", &Worm::DeathWhite);
    r.Routine("FallCorouttine", &Worm::FallCorouttine);
}

namespace {

// Callers pass exactly one true flag, so the animator leaves its former movement state when it
// enters the new one. A creature without an animator is allowed.
void SetBools(Animator* animator, bool idle, bool walk, bool run) {
    if (!animator) return;
    animator->SetBool("Idle", idle);
    animator->SetBool("Walk", walk);
    animator->SetBool("Run", run);
}

// Needs a path with at least one point, which Start checks first. A random pick leaves index at 0,
// which does not matter because ArriveAtPoint draws a new index in Random mode.
GameObject* PickFirstTarget(const std::vector<Ref<GameObject>>& path, PathNodeMoveType type) {
    if (type == PathNodeMoveType::Random) return path[Random::Range(0, static_cast<int>(path.size()))];
    return path[0];
}

}  // namespace

void Worm::Awake() {
    self = gameObject();
    animator = GetComponentInChildren<Animator>(true);
}

void Worm::Start() {
    if (path.empty()) {
        Debug::LogError(Concat("Worm '", gameObject()->name(), "': field 'path' is empty"));
    } else {
        target = PickFirstTarget(path, pathNodeMoveType);
    }
    // Vertigo keeps WalkPath from moving a display creature, and it is the state TurnOnDisplay
    // waits for.
    if (isAct) Walk();
    else wormState = WormState::Vertigo;
    startPosition_ = transform()->position();
}

void Worm::Update() {
    ReturnIfFallenOut();
    // When the attack begins at the end of a path the frame stops here, so CountAttackTime cannot
    // start a second one in the same frame.
    if (!WalkPath()) return;
    CheckFound();
    CountAttackTime();
    TurnOnDisplay();
}

void Worm::ReturnIfFallenOut() {
    // A creature that started at y = 1 is put back once it is at y = -9 or lower. Corpses are left
    // where they are.
    if (wormState == WormState::Death || transform()->position().y > startPosition_.y - FALL_OUT_DEPTH) return;
    Debug::LogWarning(Concat("Worm '", gameObject()->name(), "' fell out of the room; put back where it started"));
    transform()->SetPosition(startPosition_);
    // Without this the body would keep the falling speed it has gathered.
    if (Rigidbody* rb = body()) {
        rb->SetVelocity(Vector3::zero);
        rb->SetAngularVelocity(Vector3::zero);
    }
}

// ---- states ----

void Worm::Idle() {
    if (wormState == WormState::Death) return;
    wormState = WormState::Idle;
    SetBools(animator, true, false, false);
    rotationSpeed = 0;
    positionSpeed = 0;
}

void Worm::Walk() {
    // The refusal in Attack matters because the Invoke of a pause may still be pending when the
    // timed attack begins; it would otherwise turn the attacker back into a walker.
    if (wormState == WormState::Death || wormState == WormState::Attack) return;
    wormState = WormState::Walk;
    animator = GetComponentInChildren<Animator>(true);
    SetBools(animator, false, true, false);
    rotationSpeed = rotationAimSpeed;
    positionSpeed = walkSpeed;
}

void Worm::Run() {
    if (wormState == WormState::Death || wormState == WormState::Attack) return;
    wormState = WormState::Run;
    SetBools(animator, false, false, true);
    rotationSpeed = rotationAimSpeed;
    positionSpeed = runSpeed;
}

void Worm::Fire() {
    // Unlike Walk and Run this also replaces Attack, so flames can break off an attack; CatchFire
    // stops the attack coroutine first. Burning uses the run animation.
    if (wormState == WormState::Death) return;
    wormState = WormState::Fire;
    SetBools(animator, false, false, true);
    rotationSpeed = rotationAimSpeed;
    positionSpeed = fireSpeed;
}

void Worm::Shock() {
    ++hitCount;
    if (hitCount >= 2) Run();
}

// ---- the frame ----

void Worm::TurnToTarget() {
    // Local positions can be compared only while the creature and the point have the same parent,
    // which is why Fall changes the parent along with the path. At a rotationSpeed of 8 and a
    // frame of 1/60 s the turn covers about 0.13 of the remaining angle.
    Transform* t = self->transform();
    Vector3 dir = target->transform()->localPosition() - t->localPosition();
    // Standing exactly on the point gives no heading: keep the present one.
    if (dir.sqrMagnitude() == 0) return;
    t->SetLocalRotation(Quaternion::Slerp(t->localRotation(), Quaternion::LookRotation(dir, Vector3::up),
                                          Time::deltaTime() * rotationSpeed));
}

bool Worm::WalkPath() {
    bool moving = wormState == WormState::Walk || wormState == WormState::Run || wormState == WormState::Fire;
    // True means that the rest of the frame goes on, not that the creature has moved.
    if (!moving || !isRegular || !isAct) return true;
    if (path.empty()) {
        // Nothing to walk to.
        Idle();
        return true;
    }
    if (!target) return true;
    TurnToTarget();
    Transform* t = self->transform();
    Vector3 aim = target->transform()->position();
    if (Vector3::Distance(t->position(), aim) > distance) {
        t->SetPosition(Vector3::MoveTowards(t->position(), aim, Time::deltaTime() * positionSpeed));
        return true;
    }
    return ArriveAtPoint();
}

bool Worm::ArriveAtPoint() {
    // At least 1, because WalkPath handles an empty path before it comes here.
    const int count = static_cast<int>(path.size());
    const bool play = Hunt::current && Hunt::current->gp == GamePhase::Play;
    // Outside the Play phase the creature keeps to the first three points whatever its move type;
    // a path of two points gives 0 or 1.
    if (!play) index = Random::Range(0, std::min(count, 3));
    else if (pathNodeMoveType == PathNodeMoveType::Random) index = Random::Range(0, count);
    else index = index + 1;

    // With four points, arriving at index 3 makes index 4, past the end. A Clamp creature then
    // attacks; a burning one, or one with a single point, is told to fall a second later, which
    // has an effect only on a wall. Until then it goes on from the first point.
    if (index >= count && pathNodeMoveType == PathNodeMoveType::Clamp) {
        if (count >= 2) {
            if (wormState != WormState::Fire) {
                StartAttack();
                return false;
            }
            if (isAct) Invoke(this, &Worm::Fall, 1);
        } else if (isAct) {
            Invoke(this, &Worm::Fall, 1);
        }
    }
    if (index >= count) index = 0;
    target = path[index];

    // The state is read before Idle overwrites it, since it selects both the length of the pause
    // and the method that ends it. A burning creature goes on without a pause.
    const WormState was = wormState;
    const float pause = was == WormState::Walk ? Random::Range(idleMinTimeWalk, idleMaxTimeWalk)
                                               : Random::Range(idleMinTimeRun, idleMaxTimeRun);
    Idle();
    if (was == WormState::Walk) Invoke(this, &Worm::Walk, pause);
    else if (was == WormState::Run) Invoke(this, &Worm::Run, pause);
    else Invoke(this, &Worm::Fire, 0);
    return true;
}

void Worm::CheckFound() {
    Hunt* hunt = Hunt::current;
    if (!hunt || hunt->isFound || wormState == WormState::Death || hunt->gp != GamePhase::Start) return;
    Camera* cam = Camera::main();
    if (!cam) return;
    Vector3 pos = self->transform()->position();
    Vector3 vp = cam->WorldToViewportPoint(pos);
    Transform* ct = cam->transform();
    // A point behind the camera can also project into the range 0 to 1, so it must lie in front as
    // well.
    bool inView = vp.x > 0 && vp.x < 1 && vp.y > 0 && vp.y < 1 &&
                  Vector3::Dot(ct->forward(), (pos - ct->position()).normalized()) > 0;
    // Separate glimpses add up: leaving the view does not reset the time.
    if (inView) foundTime += Time::deltaTime();
    if (foundTime > 0.5f) {
        // Set before the coroutine starts, so that the other creatures, which test this flag, do
        // not report a discovery too.
        hunt->isFound = true;
        StartCoroutine(hunt->FoundSpider(gameObject()));
    }
}

void Worm::CountAttackTime() {
    if (wormState == WormState::Death || wormState == WormState::Fire) return;
    attactTime += Time::deltaTime();
    if (attactTime > endTime) {
        // Far below zero, the clock needs another 999 s plus endTime before it could start an
        // attack again.
        attactTime = -999;
        StartAttack();
    }
}

void Worm::TurnOnDisplay() {
    if (isAct || wormState != WormState::Vertigo) return;
    if (animator) animator->Play("Walk_Show");
    positionSpeed = 0;
    // At 0.3 per second the progress reaches 1 after about 3.3 s, and a new heading is drawn. A
    // zero vector counts as no heading, so the first one is drawn in the first frame.
    vertigoTime += Time::deltaTime() * 0.3f;
    Transform* t = self->transform();
    t->SetLocalEulerAngles(Vector3::Lerp(t->localEulerAngles(), vertigoV3, Time::deltaTime()));
    if (vertigoTime >= 1 || vertigoV3 == Vector3::zero) {
        vertigoTime = 0;
        vertigoV3 = Vector3(0, static_cast<float>(Random::Range(0, 360)), 0);
    }
    Debug::Log(Concat(vertigoTime, "_(", vertigoV3.x, ", ", vertigoV3.y, ", ", vertigoV3.z, ")"));
}

// The handle is kept so that CatchFire can stop the attack.
void Worm::StartAttack() { attackRoutine_ = StartCoroutine(AttackPlayer()); }

// ---- reactions ----

void Worm::Fall() {
    if (pathNodeType != PathNodeType::Wall) return;
    // Changed at once, so a second Fall that is still pending finds no wall creature and does
    // nothing.
    pathNodeType = PathNodeType::Plane;
    SpiderPath* spiderPath = GetComponentInParent<SpiderPath>();
    // Without a floor path the list ends up empty, and WalkPath then lets the creature stand idle.
    path = spiderPath ? spiderPath->GetPlanePathNode() : std::vector<Ref<GameObject>>{};
    if (!path.empty()) {
        // The new parent gives the creature and its new points one local frame, as TurnToTarget
        // needs; true keeps the world position, so the creature does not jump.
        self->transform()->SetParent(path[0]->transform()->parent(), true);
        if (pathNodeMoveType == PathNodeMoveType::Random) {
            target = path[Random::Range(0, static_cast<int>(path.size()))];
        } else {
            target = path[0];
            index = 0;
        }
    }
    StartCoroutine(FallCorouttine());
}

Coroutine Worm::FallCorouttine() {
    // During the first half second the creature still heads for its target while gravity pulls it
    // down. It is stunned for the next half second, and then WalkPath moves it again.
    OpenGravity();
    co_await WaitForSeconds(0.5f);
    isRegular = false;
    co_await WaitForSeconds(0.5f);
    isRegular = true;
}

void Worm::CatchFire() {
    // Renewed contact with flames leaves the pending death as it is, so it neither postpones the
    // end nor schedules another.
    if (IsInvoking("Death")) return;
    if (!attackRoutine_.done()) StopCoroutine(attackRoutine_);
    Fire();
    Invoke("Death", Random::Range(0.6f, 1.0f));
}

void Worm::OnCollisionEnter(const Collision& collision) {
    GameObject* other = collision.gameObject();
    if (!other || !other->CompareTag(Tag::OBSTACLE)) return;
    Rigidbody* rb = other->GetComponentInChildren<Rigidbody>(true);
    if (!rb) return;
    // Normalised, so the push has the same strength whatever the distance between the two centres.
    Vector3 dir = (other->transform()->position() - transform()->position()).normalized();
    rb->AddForce(dir * 150.0f);
}

// ---- physics switches ----

Rigidbody* Worm::body() const { return GetComponentInChildren<Rigidbody>(true); }

void Worm::OpenDivision() { division = true; }

// Releasing the constraints matters for a wall creature: its frozen axes would hold it in place in
// spite of gravity.
void Worm::OpenGravity() {
    if (Rigidbody* rb = body()) {
        rb->SetUseGravity(true);
        rb->SetConstraints(RigidbodyConstraints::None);
    }
}

void Worm::CloseGravity() {
    if (Rigidbody* rb = body()) rb->SetUseGravity(false);
}

// Makes the body kinematic, so that forces and gravity no longer move it. The trigger flags of the
// colliders stay as they are.
void Worm::OpenTrigger() {
    if (Rigidbody* rb = body()) rb->SetIsKinematic(true);
}

void Worm::CloseTrigger(float time) { Invoke(this, &Worm::CloseTriggerInvoke, time); }

void Worm::Char() {
    // The number of material slots is kept, so a renderer with three gets the burnt material three
    // times; one without any gets a single slot.
    for (RendererComponent* r : GetComponentsInChildren<RendererComponent>(true))
        r->materials.assign(std::max<size_t>(1, r->materials.size()), burntMaterial);
}

void Worm::CloseTriggerInvoke() {
    if (Rigidbody* rb = body()) rb->SetIsKinematic(false);
}

// ---- death ----

void Worm::Death(bool isDismember) {
    // Later calls end here, so a creature splits, leaves the list and bleeds only once.
    if (wormState == WormState::Death) return;
    if (AudioManager::instance) AudioManager::instance->SpiderDeath();

    self = gameObject();
    wormState = WormState::Death;
    OpenGravity();
    gameObject()->SetLayer(Layer::DEATH_WROM);
    // Only the trigger boxes are switched off; solid ones stay enabled, so the corpse can still
    // rest on the floor.
    for (BoxCollider* box : GetComponentsInChildren<BoxCollider>(true))
        if (box->isTrigger()) box->SetEnabled(false);
    gameObject()->SetTag(Tag::DEATH_WORM);
    if (animator) animator->SetBool(isFireDeath ? "Death_Fire" : "Death", true);
    rotationSpeed = 0;
    positionSpeed = 0;

    Hunt* hunt = Hunt::current;
    // The order matters: this creature leaves the list, its copies join it, and only then does
    // NextSpider run, so the list is up to date by that time.
    if (hunt) std::erase(hunt->spiders, Ref<GameObject>(gameObject()));
    if (division)
        for (int i = 0; i < 3; ++i) SplitCopy();
    if (hunt) hunt->NextSpider();

    if (isFireDeath && burntMaterial) Char();  // after the split: the copies live on unburnt
    CreateBlood();
    if (isDismember) {
        if (dismemberEffect) {
            GameObject* fx = Instantiate(dismemberEffect.get());
            fx->transform()->SetPosition(transform()->position() + transform()->up() * 0.25f);
            Destroy(fx, 4);
        } else {
            Debug::LogError(Concat("Worm '", gameObject()->name(), "': field 'dismemberEffect' is not set"));
        }
        // Hiding the first child, the body, also tells DeathWhite to leave out the flashing.
        if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(false);
    }
    StartCoroutine(DeathWhite());
}

void Worm::SplitCopy() {
    Transform* t = transform();
    // The copy gets the same parent, so the path points stay in its local frame.
    GameObject* copy = Instantiate(gameObject(), t->parent());
    Transform* ct = copy->transform();
    // A scale of 1.5 becomes 1.
    ct->SetLocalScale(ct->localScale() / 1.5f);
    copy->SetTag(Tag::WORM);
    copy->SetActive(true);
    const float x = Random::Range(-0.2f, 0.2f);
    const float z = Random::Range(-0.2f, 0.2f);
    ct->SetPosition(t->position() + Vector3(x, 0, z));

    Worm* worm = copy->GetComponent<Worm>();
    // Otherwise each copy would split again when it dies, without end.
    worm->division = false;
    copy->SetLayer(Layer::SPIDER);
    // Kinematic for the first 1.5 s, so that the copies, which appear within 0.2 of the corpse on
    // each axis, are not pushed about by the overlap.
    worm->OpenTrigger();
    worm->CloseTrigger(1.5f);
    // The copied state is Death, in which Walk would refuse to start when the copy's Start calls
    // it.
    worm->wormState = WormState::Walk;
    if (worm->fireObj) Destroy(worm->fireObj.get());
    if (WormInitData* init = GetComponentInParent<WormInitData>()) init->InitWrom(worm);
    if (Hunt::current) Hunt::current->spiders.push_back(copy);
}

void Worm::CreateBlood() {
    Transform* t = transform();
    for (Effect* effect : GetComponentsInChildren<Effect>(true)) {
        GameObject* blood = effect->GetEffect();
        if (!blood) {
            Debug::LogError("没有血液");
            return;
        }
        Transform* bt = blood->transform();
        // Detached, the blood stays in the room when the corpse is destroyed. Its scale is then
        // set to one, so it does not depend on the size of the creature.
        bt->SetParent(nullptr, true);
        bt->SetRotation(t->rotation());
        bt->SetLocalScale(Vector3::one);
        Destroy(blood, 5);
    }
}

Coroutine Worm::DeathWhite() {
    co_await NextFrame();
    // The first child is taken as the body; Death has hidden it if the creature was dismembered.
    GameObject* bodyObj = transform()->childCount() > 0 ? transform()->GetChild(0)->gameObject() : nullptr;
    if (bodyObj && bodyObj->activeSelf()) {
        Ref<SkinnedMeshRenderer> skin = GetComponentInChildren<SkinnedMeshRenderer>(true);
        std::shared_ptr<Material> own = skin ? skin->material() : nullptr;
        // With a fixed step of 0.02 s, c is 0.06 s: each round shows the flash for 0.09 s and the
        // creature's own skin for 0.06 s, about 0.75 s for all five.
        const float c = 3 * Time::fixedDeltaTime();
        for (int i = 0; i < 5; ++i) {
            if (skin) skin->SetMaterial(deathMaterial);
            co_await WaitForSeconds(1.5f * c);
            if (skin) skin->SetMaterial(own);
            co_await WaitForSeconds(c);
        }
        if (skin) skin->SetMaterial(isFireDeath && burntMaterial ? burntMaterial : deathMaterial);
    } else {
        co_await WaitForSeconds(1);
    }
    // A creature that split has its copies in its place, so its corpse goes four seconds sooner.
    if (!division) co_await WaitForSeconds(4);
    Destroy(gameObject(), 1);
}

// ---- the attack ----

Coroutine Worm::AttackPlayer() {
    Hunt* hunt = Hunt::current;
    wormState = WormState::Attack;
    // Without gravity the creature can head straight for a spot above the floor.
    if (Rigidbody* rb = body()) rb->SetUseGravity(false);
    if (hunt && hunt->cameraFollow) hunt->cameraFollow->cameraState = CameraState::Nothing;
    co_await NextFrame();

    Transform* t = self->transform();
    // Run at the spot 30 % up the middle of the screen.
    while (true) {
        // The aim is worked out anew each frame, so the creature follows a camera that moves
        // during the run.
        Vector3 aim = Vector3::zero;
        if (Camera* cam = Camera::main()) {
            RaycastHit hit;
            if (Physics::Raycast(cam->ViewportPointToRay(Vector3(0.5f, 0.3f, 0)), hit)) aim = hit.point;
        }
        t->SetPosition(Vector3::MoveTowards(t->position(), aim, Time::deltaTime() * runSpeed * 3));
        Vector3 dir = aim - t->position();
        if (dir.sqrMagnitude() > 0)
            t->SetRotation(Quaternion::Slerp(t->rotation(), Quaternion::LookRotation(dir),
                                             Time::deltaTime() * rotationAimSpeed * 6));
        if (Vector3::Distance(t->position(), aim) <= 0.5f) break;
        co_await NextFrame();
    }

    // The jump onto the lens.
    const Vector3 startPos = t->position();
    const Quaternion startRot = t->rotation();
    // Without a face node the start and end poses are the same, and only the size changes.
    Vector3 aimPos = startPos;
    Quaternion aimRot = startRot;
    const float u = Random::Range(-0.3f, 0.3f);
    const float v = Random::Range(-0.2f, 0.2f);
    if (hunt && hunt->cameraFollow && hunt->cameraFollow->faceNode) {
        Transform* face = hunt->cameraFollow->faceNode.get();
        aimPos = face->position() + face->right() * u + face->up() * v;
        aimRot = face->rotation();
    }
    // The hunt is told as the jump begins, not when it lands.
    if (hunt) hunt->GameEnd(false);
    // From here on the pose is written directly each frame, so physics and the animator must not
    // change it as well.
    OpenTrigger();
    if (animator) animator->SetEnabled(false);
    float remaining = 0.25f;
    // A creature of scale 0.1 heads for a size of 5.
    const float size = 50 * t->localScale().x;
    // The jump itself takes 0.25 s. The loop then goes on for about 999 s with k at 1, which holds
    // the creature at the end pose.
    while (remaining > -999) {
        remaining -= Time::deltaTime();
        // With 0.25 s remaining k is 0, with 0.125 s it is 0.5, and from 0 s downwards it stays at
        // 1.
        const float k = Mathf::Clamp01(1 - remaining * 4);
        t->SetRotation(Quaternion::Lerp(startRot, aimRot, k));
        t->SetPosition(Vector3::Lerp(startPos, aimPos, k));
        // This blends from the present scale, not the one at the start, so the growth builds up
        // from frame to frame and runs ahead of k.
        t->SetLocalScale(Vector3::Lerp(t->localScale(), Vector3(size, size, size), k));
        co_await NextFrame();
    }
}

}  // namespace sk
