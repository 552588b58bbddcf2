#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sk {

class GameObject;

// The emitting particle object of a flame burst: its particles set creatures and combustible
// objects on fire where they land.
class FlamethrowerBullet : public Behaviour {
public:
    Ref<GameObject> fireEffect;   // fire on a burning creature
    Ref<GameObject> fireEffect2;  // fire on a burning combustible object

    void Start() override;
    void OnParticleCollision(GameObject* other) override;
};

}  // namespace sk
