/*
 * Fires the player's current weapon at the point under atkPos and shows the bare fingers while no
 * weapon is out. The weapon is looked up through the running hunt, and Atk looks it up afresh so
 * that a changed weapon is picked up. StopAtk and ShowGetObject act on the one cached by the last
 * lookup. The aim has to be in atkPos before Atk runs.
 */
#include "player/Hand.h"

#include "hunt/Hunt.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "player/arms/Arms.h"
#include "player/AudioManager.h"
#include "player/Player.h"

namespace sk {

SK_COMPONENT(Hand, Behaviour) {
    r.Field("arms", &Hand::arms);
    r.Field("emptyGrip", &Hand::emptyGrip);
    r.Method("Atk", &Hand::Atk);
    r.Method("StopAtk", &Hand::StopAtk);
    r.Method("ShowGetObject", &Hand::ShowGetObject);
    r.Method("PlayAnimation", &Hand::PlayAnimation);
}

namespace {

Arms* CurrentArms() {
    Hunt* hunt = Hunt::current;
    return hunt && hunt->player ? hunt->player->arms() : nullptr;
}

}  // namespace

void Hand::Awake() { animator = GetComponent<Animator>(); }

void Hand::Start() { arms = CurrentArms(); }

// The two flags being equal means the grip is wrong: grip shown while holding, or hidden while
// not. SetActive therefore runs only on a change.
void Hand::LateUpdate() {
    if (!emptyGrip) return;
    Arms* held = CurrentArms();
    bool holding = held && held->gameObject()->activeInHierarchy();
    if (emptyGrip->activeSelf() == holding) emptyGrip->SetActive(!holding);
}

void Hand::Atk() {
    arms = CurrentArms();
    if (!arms) return;
    PlayArmsAudio(arms);
    Camera* camera = Camera::main();
    if (!camera) return;
    RaycastHit hit;
    // A miss fires nothing: the sound has played and the weapon stays ready.
    if (Physics::Raycast(camera->ScreenPointToRay(atkPos), hit, 512)) arms->Attack(hit.point);
}

void Hand::StopAtk() {
    if (arms) arms->StopAttack();
}

void Hand::ShowGetObject() {
    if (arms) arms->ShowGetObject();
}

void Hand::PlayAnimation(std::string animationName) {
    if (animator) animator->Play(animationName);
}

// The sound is the weapon's own choice; without an AudioManager the shot goes on silently.
void Hand::PlayArmsAudio(Arms* arms) {
    AudioManager* audio = AudioManager::instance;
    if (!audio || !arms) return;
    arms->PlayShotSound(*audio);
}

}  // namespace sk
