#pragma once
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace sk {


// Base of every weapon the player holds: the ready flag, the cooldown, the attack animation's
// name and the default attack (one projectile copy aimed at the world point).
class Arms : public Behaviour {
public:
    float atk = 1;                      // not read by any behaviour
    float cd = 0.5f;                    // seconds of cooldown after a shot
    bool isCanAtk = true;               // ready flag
    std::string animationName = "attack";  // hand animation state that fires this weapon
    Ref<GameObject> armsModel;          // projectile template
    Vector3 atkPos;                     // not read by any behaviour
    Ref<GameObject> modle;              // the model held in the hand

    bool IsCanAtk() const { return isCanAtk; }
    void SetIsCanAtk(bool value) { isCanAtk = value; }
    bool GetArmsState() const { return isCanAtk; }
    void SetArmsModel(GameObject* model) { armsModel = model; }
    // A new active copy of `model` at the scene root.
    GameObject* GetArms(GameObject* model);

    // Base activation: the model shows and the weapon is ready again.
    void OnEnable() override;

    virtual void SetAttackPos(Vector3 pos);
    virtual void Attack(Vector3 pos);
    virtual void ShowLoseObject() {}
    virtual void ShowGetObject() {}
    virtual void StopAttack();

    // Cooldown; kinds start it by its name "IntoCD".
    Coroutine IntoCD();
    void StopIntoCD();

    // Kind test by registered class name, so a subclass of a kind counts as that kind.
    bool IsKind(std::string_view kindName) const;
};

}  // namespace sk
