#include "player/arms/Boomb.h"

#include "camera/CameraFollow.h"
#include "hunt/Hunt.h"
#include "platform/anim/Animator.h"
#include "platform/core/Debug.h"
#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/services/Haptics.h"
#include "player/AudioManager.h"
#include "player/Hand.h"
#include "player/arms/BoombBullet.h"

namespace sk {

std::vector<Ref<BoombBullet>> Boomb::boombBullets;

SK_ENUM(BoombState, {{"Ready", BoombState::Ready}, {"Detonate", BoombState::Detonate}});

SK_COMPONENT(Boomb, Arms) {
    r.Field("boomb", &Boomb::boomb);
    r.Field("remoteControl", &Boomb::remoteControl);
    r.Field("boombButton", &Boomb::boombButton);
    r.Field("animatorBoomb", &Boomb::animatorBoomb);
    r.Field("boombState", &Boomb::boombState);
    r.Method("DetonateBoomb", &Boomb::DetonateBoomb);
    r.Method("ShowGetObject", &Boomb::ShowGetObject);
    r.Method("ShowLoseObject", &Boomb::ShowLoseObject);
}

void Boomb::Awake() {
    SetAttackPos(transform()->position());
    modle = boomb;
    animationName = dartsAnimationName;
}

// Does not call Arms::OnEnable, so activation leaves isCanAtk as it was.
void Boomb::OnEnable() {
    if (modle) modle->SetActive(true);
    if (boombButton) boombButton->SetActive(true);
}

void Boomb::OnDisable() {
    if (boombButton) boombButton->SetActive(false);
}

void Boomb::Update() {
    if (Input::GetKeyDown(KeyCode::Space)) DetonateBoomb();
}

void Boomb::Attack(Vector3 pos) {
    if (boombState != BoombState::Ready) {
        // A press that sets nothing off: "On" would hand over a new bomb while the remote is
        // still needed, and that bomb could never be thrown.
        if (animatorBoomb) animatorBoomb->Play("Press");
        return;
    }
    Debug::Log("武器基类");
    GameObject* bomb = Projectile(pos);
    if (!bomb) return;
    if (auto* bullet = bomb->GetComponent<BoombBullet>()) boombBullets.push_back(bullet);
    StartCoroutine("IntoCD");
    Debug::Log("武器：炸弹");
}

void Boomb::ShowGetObject() {
    if (boomb) boomb->SetActive(false);
    if (remoteControl) remoteControl->SetActive(true);
    boombState = BoombState::Detonate;
    // The remote is ready at once: the joystick scheme cleared the ready flag before the throw,
    // and nothing else would set it again.
    StopIntoCD();
}

void Boomb::ShowLoseObject() {
    if (Hand* hand = GetComponentInParent<Hand>(); hand && hand->animator) hand->animator->Play("Reload");
    if (boomb) boomb->SetActive(true);
    if (remoteControl) remoteControl->SetActive(false);
    StartCoroutine(IntoCD());
}

void Boomb::DetonateBoomb() {
    if (AudioManager::instance) AudioManager::instance->PlayArms(AudioManager::instance->boomb, false, 0, 1, 1, false);
    // Backwards: each burst takes its bomb out of the list at once.
    for (size_t i = boombBullets.size(); i-- > 0;) {
        if (i >= boombBullets.size()) continue;
        BoombBullet* bomb = boombBullets[i].get();
        if (!bomb) {
            // Thrown in an earlier level and never set off.
            boombBullets.erase(boombBullets.begin() + static_cast<long>(i));
            continue;
        }
        StartCoroutine(bomb->BoombBurst());
    }
    if (hunt && hunt->cameraFollow) hunt->cameraFollow->CameraRotatioCoroutine(0.3f, 0.2f);
    boombState = BoombState::Ready;
    if (animatorBoomb) animatorBoomb->Play("On");
    Haptics::Vibrate();
}

}  // namespace sk
