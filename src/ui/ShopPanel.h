#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sk {

class BoxMask;
class Button;
class GameObject;
class Text;
struct UnlockData;

// The weapon shop: ordinary and senior weapons in two tabs, the selected weapon, the random
// purchase for a rising price and the coin offer for a rewarded advertisement.
class ShopPanel : public Behaviour {
public:
    Ref<GameObject> panel;
    Ref<BoxMask> boxMask;  // box 0: ordinary weapons, box 1: senior weapons
    Ref<Button> costUnlockButton;
    Ref<Button> adFreeUnlockButton;
    Ref<Button> normalArmsButton;
    Ref<Button> epicArmsButton;  // its click shows tab 1
    std::vector<UnlockData*> lockItems;  // the weapons that can still be bought
    Ref<Text> unlockSpendText;
    Ref<Text> adGetMoneyText;
    int cost = 0;
    int gain = 0;

    void Start() override;
    void InitShopUIBox(std::vector<UnlockData*> data, int index);
    void ShowPanel();
    void HidePanel();
    void ShowBox(int index);
    void ShowChosenPage();
    void ShowPrices();  // the price tags of the weapons for sale
    void UnlockNormalArms();
    void TransferItem(UnlockData* unlockData);
    // Opens the shop on the page of the weapon that the entry names.
    void TransferAimArms(UnlockData* unlockData);
    void Ad();
    void AdAddMoney();

    // Step n of a price list whose last value repeats for ever.
    static int Step(const std::vector<int>& steps, int n);
};

}  // namespace sk
