#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "ui/box/Item.h"

namespace sk {

class Button;
struct ArmsData;

// A weapon slot of the shop: picture and level, unlocked and selected looks, and a counter of
// watched advertisements where the weapon's unlock asks for some.
class ItemShop : public Item {
public:
    Ref<Button> adButton;
    const ArmsData* armsData = nullptr;
    UnlockData* unlockData = nullptr;

    void Start() override;
    void InitData(UnlockData* type) override;
    void Unlock() override;
    void Selected() override;
    bool Check(const std::string& name) const override;
    void Ad() override;

private:
    void ShowAdCount(int watched);
};

}  // namespace sk
