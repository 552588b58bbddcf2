#pragma once
#include "ui/box/Item.h"

namespace sk {

struct WormManualData;

// A creature entry of the manual: its picture once unlocked; selecting it shows its model.
class ItemManual : public Item {
public:
    const WormManualData* wormManualData = nullptr;

    void InitData(UnlockData* type) override;
    void Unlock() override;
    void Selected() override;
};

}  // namespace sk
