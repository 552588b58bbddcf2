/*
 * Holds the shot and cooldown that the weapon kinds share. Attack and Shoot both go through Fire,
 * which takes a copy from Projectile, lowers isCanAtk and starts IntoCD; the flag rises again when
 * the cooldown ends or is stopped. Player reads that flag to decide when the next shot may begin.
 */
#include "player/arms/Arms.h"

#include "camera/CameraFollow.h"
#include "hunt/Hunt.h"
#include "platform/core/Debug.h"
#include "platform/core/Reflect.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/RendererComponent.h"
#include "platform/services/Haptics.h"
#include "player/arms/Bullet.h"


namespace sk {

SK_COMPONENT(Arms, Behaviour) {
    r.Field("atk", &Arms::atk);
    r.Field("cd", &Arms::cd);
    r.Field("isCanAtk", &Arms::isCanAtk);
    r.Field("animationName", &Arms::animationName);
    r.Field("armsModel", &Arms::armsModel);
    r.Field("atkPos", &Arms::atkPos);
    r.Field("modle", &Arms::modle);
    // Fire starts and StopIntoCD stops the cooldown by this string, so all three must match.
    r.Routine("IntoCD", &Arms::IntoCD);
    r.Method("StopAttack", &Arms::StopAttack);
}

GameObject* Arms::GetArms(GameObject* model) {
    GameObject* copy = Instantiate(model);
    copy->SetActive(true);
    return copy;
}

void Arms::OnEnable() {
    if (modle) modle->SetActive(true);
    isCanAtk = true;
}

void Arms::SetAttackPos(Vector3 pos) { atkPos = pos; }

void Arms::Attack(Vector3 pos) {
    Debug::Log("武器基类");
    if (Fire(pos)) Haptics::Vibrate();
}

GameObject* Arms::Fire(Vector3 pos) {
    GameObject* projectile = Projectile(pos);
    // Nothing to throw: the weapon stays ready rather than locking the player out for good.
    if (!projectile) return nullptr;
    // Lowered before the cooldown starts: with cd at 0 or below, IntoCD raises the flag without
    // waiting, and the other order could leave it down.
    isCanAtk = false;
    StartCoroutine("IntoCD");
    return projectile;
}

GameObject* Arms::Projectile(Vector3 pos) {
    if (!armsModel) {
        Debug::LogError(Concat(gameObject()->name(), ": ", Reflection::Of(this)->name,
                               ".armsModel is not set, the weapon cannot fire"));
        return nullptr;
    }
    GameObject* projectile = GetArms(armsModel);
    projectile->transform()->SetPosition(transform()->position());
    // Turned only after it is placed, since the direction to pos depends on where it stands; a
    // Bullet then flies along that forward axis.
    projectile->transform()->LookAt(pos);
    for (Bullet* bullet : projectile->GetComponentsInChildren<Bullet>(true)) bullet->hunt = hunt;
    return projectile;
}

bool Arms::Shoot(Vector3 pos) {
    if (!Fire(pos)) return false;
    if (hunt && hunt->cameraFollow) hunt->cameraFollow->CameraRotatioCoroutine(0.26f, 0);
    if (modle) modle->transform()->LookAt(pos);
    return true;
}

// Raises the flag only; a cooldown already running goes on and raises it again at its end.
void Arms::StopAttack() { isCanAtk = true; }

// Counts frame time, so the wait rounds up to whole frames: a cd of 0.5 at 0.2 seconds a frame
// goes 0.3, 0.1, -0.1 and waits three times.
Coroutine Arms::IntoCD() {
    float t = cd;
    while (t > 0) {
        t -= Time::deltaTime();
        co_await NextFrame();
    }
    isCanAtk = true;
}

void Arms::StopIntoCD() {
    StopCoroutine("IntoCD");
    isCanAtk = true;
}

void Arms::StartGun(const char* fireAnimation, const std::vector<Ref<RendererComponent>>& renderers,
                    const std::shared_ptr<Material>& material) {
    SetAttackPos(transform()->position());
    animationName = fireAnimation;
    Recolour(renderers, material);
}

// Without a material the renderers keep their own, and empty entries in the list are skipped.
void Arms::Recolour(const std::vector<Ref<RendererComponent>>& renderers, const std::shared_ptr<Material>& material) {
    if (!material) return;
    for (RendererComponent* renderer : renderers)
        if (renderer) renderer->SetMaterial(material);
}

}  // namespace sk
