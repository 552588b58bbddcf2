#pragma once
#include "creatures/Worm.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace sk {

// A bee whose line walks a path while the bee's parent spins it around.
class Honeybee : public Worm {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    Ref<GameObject> line;   // the object that walks the path
    float aroundSpeed = 1;  // degrees/s of the parent about its local z
};

}  // namespace sk
