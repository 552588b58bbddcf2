#include "ui/PlayLevel.h"

#include <algorithm>
#include <vector>

#include "creatures/Layer.h"
#include "platform/core/Debug.h"
#include "platform/core/Text.h"
#include "platform/core/Transform.h"
#include "platform/io/Resources.h"
#include "platform/render/RendererComponent.h"

namespace sk {

GameObject* PlayLevel::PlaceModel(Transform* holder, const std::string& modelName) {
    // Every earlier model goes, and out of sight at once: destruction waits for the frame's end,
    // and two models placed in one frame would otherwise both stay.
    for (int i = 0; i < holder->childCount(); ++i) {
        GameObject* old = holder->GetChild(i)->gameObject();
        old->SetActive(false);
        Destroy(old);
    }
    GameObject* prefab = Resources::LoadPrefab("ModelPrefab/" + modelName);
    if (!prefab) {
        Debug::LogError(Concat("model display: no template ModelPrefab/", modelName));
        return nullptr;
    }
    GameObject* model = Instantiate(prefab, holder);
    // The model camera draws this layer only: every part of the model goes on it.
    for (Transform* t : model->GetComponentsInChildren<Transform>(true)) t->gameObject()->SetLayer(Layer::MODEL);
    model->SetActive(true);
    FitModel(*model, *holder);
    return model;
}

void PlayLevel::FitModel(GameObject& model, Transform& holder) {
    // Creatures, weapons and rooms come in their own sizes: each fills the same share of the view.
    std::vector<RendererComponent*> parts = model.GetComponentsInChildren<RendererComponent>(true);
    if (parts.empty()) return;
    Bounds all = parts.front()->bounds();
    for (RendererComponent* part : parts) {
        Bounds b = part->bounds();
        all.Encapsulate(b.min());
        all.Encapsulate(b.max());
    }
    Vector3 size = all.size();
    float largest = std::max(size.x, std::max(size.y, size.z));
    if (largest <= 0) return;
    float k = MODEL_VIEW_SIZE * holder.lossyScale().x / largest;
    Transform* t = model.transform();
    t->SetLocalScale(t->localScale() * k);
    // Scaling about the holder moved the centre by the same factor; bring it onto the holder.
    Vector3 centre = holder.position() + (all.center - holder.position()) * k;
    t->SetPosition(t->position() + (holder.position() - centre));
}

}  // namespace sk
