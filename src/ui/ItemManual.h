#pragma once
#include <optional>

#include "data/WormManualData.h"
#include "ui/box/Item.h"

namespace sk {

// A creature entry of the manual: its picture once unlocked; selecting it shows its model.
class ItemManual : public Item {
public:
    std::optional<WormManualData> wormManualData;  // a copy: the configuration may be read again

    void InitData(UnlockData* type) override;
    void Unlock() override;
    void Selected() override;
};

}  // namespace sk
