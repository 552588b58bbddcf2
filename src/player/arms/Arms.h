#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace sk {

class AudioManager;
class Hunt;
class Material;
class RendererComponent;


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
    Ref<Hunt> hunt;                     // handed by the player with the weapon; its shots get it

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

    // The guns' shot: Fire, then the camera's roll shake and the model turned to pos; false
    // (nothing else done) when there is no template.
    bool Shoot(Vector3 pos);

    // The kind's traits, read by the controls and the hand.
    // Fires again while the finger moves or rests (the darts, the revolver, the flamethrower).
    virtual bool FiresWhileHeld() const { return false; }
    // Fires at the press without the hand's animation, and stops when the finger lifts.
    virtual bool FiresAsStream() const { return false; }
    // With the joystick, fires when the finger lifts instead of at the press (the bomb).
    virtual bool FiresOnRelease() const { return false; }
    // The sound the hand plays as the weapon fires; none by default.
    virtual void PlayShotSound(AudioManager& audio) const {}

protected:
    // The guns' first frame: aimed from where they stand, their fire animation, and the given
    // renderers recoloured with material (when there is one).
    void StartGun(const char* fireAnimation, const std::vector<Ref<RendererComponent>>& renderers,
                  const std::shared_ptr<Material>& material);
    // The shot every kind shares: a projectile copy facing pos, ready flag false, the cooldown.
    // Returns the copy; null (ready as before) when there is no template.
    GameObject* Fire(Vector3 pos);
    // Gives each renderer that material (the kinds recolour themselves on their first frame).
    static void Recolour(const std::vector<Ref<RendererComponent>>& renderers, const std::shared_ptr<Material>& material);
    // A copy of armsModel at the scene root, at the weapon, facing pos; null with an error line
    // when the weapon has no template (it then cannot fire).
    GameObject* Projectile(Vector3 pos);
};

}  // namespace sk
