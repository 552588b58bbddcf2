#pragma once
#include <map>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace sk {

// A hiding place that can put hidden creatures at its spots, one spot after the other.
class ConcealPlace : public Behaviour {
public:
    // A new hidden creature at the next spot, or nothing once every spot is used.
    GameObject* CreateHiddenSpider();
    // The next spot, or the last one once all are used.
    GameObject* GetPlace();
    void ShowOutLinePlane();

    std::vector<Ref<GameObject>> spiders;  // created here, in order
    Ref<GameObject> viewNode;
    bool isAct = true;                      // copied into each creature; true: gravity on
    std::vector<Ref<GameObject>> outLinePlace;
    std::vector<Ref<GameObject>> place;     // the spots
    std::vector<Ref<GameObject>> nodePath;  // points handed to each creature
    std::map<const GameObject*, bool> isOpen;  // false once a creature was put at the spot
    int index = 0;                          // next spot
};

}  // namespace sk
