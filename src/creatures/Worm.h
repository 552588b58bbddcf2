#pragma once
#include <memory>
#include <vector>

#include "creatures/PathNodeMoveType.h"
#include "creatures/PathNodeType.h"
#include "creatures/WormState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace sk {

class Animator;
class Material;
class Rigidbody;

// The creature: walks its path point to point, runs when startled, burns, falls off walls,
// notices when the player has it in view, attacks when its time runs out, and dies (a big one
// splits into three small copies).
//
// Fields that a copy made at a big creature's death takes over are the reflected ones; the rest
// (self, animator, index, foundTime, isRegular, vertigoTime, vertigoV3) start afresh in the copy.
class Worm : public Behaviour {
public:
    // How far below where it started a living creature counts as out of the room.
    static constexpr float FALL_OUT_DEPTH = 10.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

    void Idle();
    void Walk();
    void Run();
    void Fire();
    // A startle: from the second on the creature runs.
    void Shock();
    // Drop from a wall onto the floor path; nothing unless on a wall.
    void Fall();
    void CatchFire();
    void Death() { Death(false); }
    virtual void Death(bool isDismember);
    virtual Coroutine AttackPlayer();

    // Physics switches, each on the first rigid body of the creature or its descendants.
    void OpenDivision();
    void OpenGravity();
    void CloseGravity();
    void OpenTrigger();
    void CloseTrigger(float time);
    void CloseTriggerInvoke();
    // The burnt look: every part of the body in `burntMaterial`.
    void Char();

    void CreateBlood();
    Coroutine DeathWhite();
    Coroutine FallCorouttine();

    Ref<GameObject> target;            // path point heading for
    float rotationSpeed = 0;           // current turn factor per second
    float positionSpeed = 0;           // current speed, units/s
    float rotationAimSpeed = 8;        // turn factor while walking, running or burning
    float walkSpeed = 0.5f;
    float runSpeed = 1;                // three times this while running at the player
    float fireSpeed = 5;
    Ref<Animator> animator;
    std::shared_ptr<Material> deathMaterial;  // flash colour, and the corpse's final skin
    std::shared_ptr<Material> burntMaterial;  // every part of a creature the flames killed
    float idleMinTimeWalk = 0.2f;      // s; the pause values and shockRange lie in [0, 2]
    float idleMaxTimeWalk = 0.3f;
    float idleMinTimeRun = 0;
    float idleMaxTimeRun = 0;
    float shockRange = 0.1f;           // startle radius the weapons apply
    Ref<GameObject> dismemberEffect;   // template
    Ref<GameObject> self;
    std::vector<Ref<GameObject>> path;
    WormState wormState = WormState::Idle;
    float distance = 0.25f;            // arrival radius at a point
    bool division = false;             // splits into three on death
    bool isFireDeath = true;           // "Death_Fire" when true, "Death" when false
    bool isAct = true;                 // false: display creature
    int hitCount = 0;                  // startles so far
    PathNodeMoveType pathNodeMoveType = PathNodeMoveType::Random;
    PathNodeType pathNodeType = PathNodeType::Plane;
    int index = 0;                     // index in path of the target
    float foundTime = 0;               // s in view before being found
    float attactTime = 0;              // s; -999 once the timed attack has begun
    bool isRegular = true;             // false while stunned by a fall
    float endTime = 15;                // s; the attack starts when attactTime exceeds it
    float vertigoTime = 0;             // display turn progress, 0..1
    Vector3 vertigoV3;                 // Euler angles the display turn heads for
    Ref<GameObject> fireObj;           // flame attached while burning

protected:
    // The four steps of a frame, in order. WalkPath returns false when the frame ends there
    // (the attack began at the end of a path).
    bool WalkPath();
    void CheckFound();
    void CountAttackTime();
    void TurnOnDisplay();
    // Turns self towards the target within the shared node frame.
    void TurnToTarget();
    void StartAttack();
    Rigidbody* body() const;

private:
    bool ArriveAtPoint();
    void SplitCopy();
    // A creature that fell through the room could never be reached: it is put back where it started.
    void ReturnIfFallenOut();

    CoroutineHandle attackRoutine_;
    Vector3 startPosition_;
};

}  // namespace sk
