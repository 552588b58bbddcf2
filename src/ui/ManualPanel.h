#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace sk {

class BoxMask;
class GameObject;
struct UnlockData;

// The creature manual: the creatures of the configuration in one paged box; a selected one
// shows its model from above.
class ManualPanel : public Behaviour {
public:
    Ref<GameObject> panel;
    Ref<GameObject> returnButton;
    Ref<BoxMask> boxMask;

    void InitManual(std::vector<UnlockData*> data, int index);
    void ShowPanel();
    void HidePanel();

    // The model camera, in the model display: looks down on a creature, straight at a weapon.
    static inline const Vector3 CREATURE_VIEW_POSITION{0, 1, -2};
    static inline const Vector3 CREATURE_VIEW_EULER{30, 0, 0};
    static inline const Vector3 WEAPON_VIEW_POSITION{0, 0, -2};
};

}  // namespace sk
