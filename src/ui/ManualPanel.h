#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

namespace sk {

struct UnlockData;

// The creature manual panel of the play scene (its entries come with the manual itself).
class ManualPanel : public Behaviour {
public:
    void ShowPanel();
    void HidePanel();
    void InitManual(std::vector<UnlockData*> unlockDatas, int boxIndex);
};

}  // namespace sk
