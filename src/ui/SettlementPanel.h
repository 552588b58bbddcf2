#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sk {

class Button;
class GameObject;
class Text;

// The end-of-level panel: the victory payout (tripled for a rewarded advertisement) or the fail panel.
class SettlementPanel : public Behaviour {
public:
    Ref<GameObject> victoryPanel;
    Ref<GameObject> failPanel;
    Ref<Button> AdButton;
    Ref<Text> moneyText;
    Ref<Text> adMoneyText;
    float money = 0;  // the base payout of this victory, always a whole number

    void Start() override;
    void ShowVictoryPanel();
    void ShowFailPanel();
    void HideVictoryPanel();
    void AddMoney();
    void AdButtonMoney();

    // Draws the base payout from the configured range [lo, hi).
    static int DrawPayout(int lo, int hi);
};

}  // namespace sk
