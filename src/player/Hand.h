#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace sk {

class Animator;
class Arms;
class GameObject;

// The first-person hand model. Its Atk is the moment a weapon fires.
class Hand : public Behaviour {
public:
    Ref<Arms> arms;          // taken from the player on the first frame and at every shot
    Vector3 atkPos;          // screen point to aim at (pixels, z = 0)
    Ref<Animator> animator;  // the hand's own, fetched on creation
    // The fingers shown while no weapon is out; each weapon brings the fingers that grip it.
    Ref<GameObject> emptyGrip;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // Casts the aim ray through atkPos and fires the current weapon at the hit point.
    void Atk();
    void StopAtk();
    void ShowGetObject();
    void PlayAnimation(std::string animationName);
    void SetAttackPos(Vector3 pos) { atkPos = pos; }
    void PlayArmsAudio(Arms* arms);
};

}  // namespace sk
