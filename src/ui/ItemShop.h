#pragma once
#include <optional>
#include <string>

#include "data/ArmsData.h"
#include "data/UnlockData.h"
#include "platform/core/Ref.h"
#include "ui/box/Item.h"

namespace sk {

class Button;

// A weapon slot of the shop: picture and level, unlocked and selected looks, and a counter of
// watched advertisements where the weapon's unlock asks for some.
class ItemShop : public Item {
public:
    Ref<Button> adButton;
    Ref<GameObject> priceTag;  // shown on a weapon for sale
    // Copies: the configuration is read afresh by every load of the save store, which would
    // leave pointers into the previous one dangling.
    std::optional<ArmsData> armsData;
    std::optional<UnlockData> unlockData;

    void Start() override;
    void InitData(UnlockData* type) override;
    void Unlock() override;
    void Selected() override;
    bool Check(const std::string& name) const override;
    void Ad() override;
    // A weapon for sale (bought with the random purchase) shows this price on its tag.
    void ShowPrice(int price);
    bool forSale() const;

private:
    void ShowAdCount(int watched);
};

}  // namespace sk
