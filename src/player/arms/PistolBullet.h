#pragma once
#include "player/arms/Bullet.h"
#include "platform/core/Ref.h"

namespace sk {

// A gun's bullet: a muzzle flash as it leaves, a dismembering kill, an impact mark.
class PistolBullet : public Bullet {
public:
    Ref<GameObject> shootEffect;  // the muzzle flash inside the template
    Ref<GameObject> hitEffect;    // impact effect template

    void Start() override;
    void Expression(GameObject* target) override;

    // Lifetime from the shot: 7 s, then gone.
    Coroutine DestoryDarts();

protected:
    void KillStruck(Worm* worm) override;
};

}  // namespace sk
