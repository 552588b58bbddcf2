#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

namespace sk {

struct UnlockData;

// The weapon shop panel of the play scene (its boxes and purchases come with the shop itself).
class ShopPanel : public Behaviour {
public:
    void ShowPanel();
    void HidePanel();
    // Opens the shop on the page of the weapon that the entry names.
    void TransferAimArms(UnlockData* unlockData);
    // Box 0 holds the normal weapons, box 1 the senior ones.
    void InitShopUIBox(std::vector<UnlockData*> unlockDatas, int boxIndex);
};

}  // namespace sk
