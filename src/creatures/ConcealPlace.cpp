/*
 * Fills a list of hiding spots one by one with copies of the current Hunt's hiddenSpider.
 * CreateHiddenSpider and GetPlace share index: the first advances it, the second only reads it, so
 * GetPlace names the spot about to be filled when called before a creation.
 */
#include "creatures/ConcealPlace.h"

#include "creatures/Worm.h"
#include "hunt/Hunt.h"
#include "platform/core/Debug.h"
#include "platform/core/Reflect.h"
#include "platform/core/Text.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Outline.h"

namespace sk {

SK_COMPONENT(ConcealPlace, Behaviour) {
    r.Field("spiders", &ConcealPlace::spiders);
    r.Field("viewNode", &ConcealPlace::viewNode);
    r.Field("isAct", &ConcealPlace::isAct);
    r.Field("outLinePlace", &ConcealPlace::outLinePlace);
    r.Field("place", &ConcealPlace::place);
    r.Field("nodePath", &ConcealPlace::nodePath);
    r.Field("index", &ConcealPlace::index);
}

GameObject* ConcealPlace::CreateHiddenSpider() {
    if (index >= static_cast<int>(place.size())) {
        Debug::Log("结束");
        return nullptr;
    }
    GameObject* spot = place[index].get();
    GameObject* prefab = Hunt::current ? Hunt::current->hiddenSpider.get() : nullptr;
    if (!spot || !prefab) {
        Debug::LogError(Concat("ConcealPlace '", gameObject()->name(), "': ",
                               spot ? "the game manager has no 'hiddenSpider'" : "a 'place' entry is empty"));
        return nullptr;
    }
    isOpen[spot] = false;
    GameObject* copy = Instantiate(prefab);
    Transform* ct = copy->transform();
    ct->SetParent(spot->transform(), true);
    ct->SetPositionAndRotation(spot->transform()->position(), spot->transform()->rotation());
    // The route points are appended to any the copy already has, and the creature is set to loop
    // over them.
    if (Worm* worm = copy->GetComponentInChildren<Worm>(true)) {
        worm->path.insert(worm->path.end(), nodePath.begin(), nodePath.end());
        worm->pathNodeMoveType = PathNodeMoveType::Loop;
        worm->isAct = isAct;
        if (isAct)
            if (Rigidbody* rb = copy->GetComponentInChildren<Rigidbody>(true)) rb->SetUseGravity(true);
    }
    spiders.emplace_back(copy);
    copy->SetActive(true);
    // Reached only on success, so a failed call leaves the same spot next in line.
    ++index;
    return copy;
}

GameObject* ConcealPlace::GetPlace() {
    if (place.empty()) {
        Debug::LogError(Concat("ConcealPlace '", gameObject()->name(), "': field 'place' is empty"));
        return nullptr;
    }
    // With three spots and index 3, this gives place[2].
    return place[index < static_cast<int>(place.size()) ? index : place.size() - 1].get();
}

// The Outline may sit on the listed object or on an ancestor; empty entries are skipped.
void ConcealPlace::ShowOutLinePlane() {
    for (auto& obj : outLinePlace)
        if (obj)
            if (Outline* outline = obj->GetComponentInParent<Outline>()) outline->outlineLayer = 1;
}

}  // namespace sk
