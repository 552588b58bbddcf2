#pragma once
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace sk {

class Material;

// Holds one template per creature kind and makes new creatures from them. A big creature is the
// normal template enlarged by half and re-skinned. Each operation returns a new root object with
// no parent; the caller attaches it.
class WormManager : public Behaviour {
public:
    GameObject* SpiderPrefab();
    GameObject* SpiderBigPrefab();
    GameObject* CockroachPrefab();
    GameObject* CockroachBgPrefab();
    GameObject* ScorpionPerfab();
    GameObject* ScorpionBigPerfab();

    Ref<GameObject> spiderPrefab;     // also the big spider
    Ref<GameObject> cockroachPrefab;  // also the big cockroach
    Ref<GameObject> scorpionPerfab;   // also the big scorpion
    std::shared_ptr<Material> spiderBigMaterial;
    std::shared_ptr<Material> cockroachBigMaterial;
    std::shared_ptr<Material> scorpionMaterial;  // the big scorpion's skin

private:
    GameObject* Copy(GameObject* prefab, const char* field);
    GameObject* Big(GameObject* prefab, const char* field, const std::shared_ptr<Material>& skin);
};

}  // namespace sk
