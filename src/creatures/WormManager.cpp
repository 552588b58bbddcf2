/*
 * Makes creatures by copying one template per kind. The six public methods only choose a template,
 * its field name for the error line and, for a big creature, a skin; the two private ones do the
 * work, the enlarged form starting from a plain copy. A template that is not set gives one error
 * line and null, so callers must check the result.
 */
#include "creatures/WormManager.h"

#include "platform/core/Debug.h"
#include "platform/core/Reflect.h"
#include "platform/core/Text.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace sk {

SK_COMPONENT(WormManager, Behaviour) {
    r.Field("spiderPrefab", &WormManager::spiderPrefab);
    r.Field("cockroachPrefab", &WormManager::cockroachPrefab);
    r.Field("scorpionPerfab", &WormManager::scorpionPerfab);
    r.Field("spiderBigMaterial", &WormManager::spiderBigMaterial);
    r.Field("cockroachBigMaterial", &WormManager::cockroachBigMaterial);
    r.Field("scorpionMaterial", &WormManager::scorpionMaterial);
}

GameObject* WormManager::Copy(GameObject* prefab, const char* field) {
    if (!prefab) {
        Debug::LogError(Concat("WormManager '", gameObject()->name(), "': field '", field, "' is not set"));
        return nullptr;
    }
    return Instantiate(prefab);
}

GameObject* WormManager::Big(GameObject* prefab, const char* field, const std::shared_ptr<Material>& skin) {
    GameObject* obj = Copy(prefab, field);
    if (!obj) return nullptr;
    // Each big creature gets a material object of its own, so changing it on one leaves the others
    // alone. A skin that is not set clears the renderer's material.
    if (auto* renderer = obj->GetComponentInChildren<SkinnedMeshRenderer>(true))
        renderer->SetMaterial(skin ? std::make_shared<Material>(*skin) : nullptr);
    Transform* t = obj->transform();
    // Multiplies the scale the template came with, so 0.2 becomes 0.3.
    t->SetLocalScale(t->localScale() * 1.5f);
    return obj;
}

GameObject* WormManager::SpiderPrefab() { return Copy(spiderPrefab, "spiderPrefab"); }
GameObject* WormManager::SpiderBigPrefab() { return Big(spiderPrefab, "spiderPrefab", spiderBigMaterial); }
GameObject* WormManager::CockroachPrefab() { return Copy(cockroachPrefab, "cockroachPrefab"); }
GameObject* WormManager::CockroachBgPrefab() {
    return Big(cockroachPrefab, "cockroachPrefab", cockroachBigMaterial);
}
GameObject* WormManager::ScorpionPerfab() { return Copy(scorpionPerfab, "scorpionPerfab"); }
GameObject* WormManager::ScorpionBigPerfab() { return Big(scorpionPerfab, "scorpionPerfab", scorpionMaterial); }

}  // namespace sk
