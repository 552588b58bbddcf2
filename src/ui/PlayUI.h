/*
 * Declares the play HUD, which holds references to its texts, buttons and panels and offers the
 * calls that change them. Panel types are only forward declared, so this header does not pull in
 * theirs; a source file that calls into a panel must include that panel's header itself.
 */
#pragma once
#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace sk {

class Animator;
class Button;
class GM;
class Image;
class ManualPanel;
class ProgressPanel;
class RockerPanel;
class SettlementPanel;
class ShopPanel;
class Text;
class UnlockPanel;
struct UnlockData;

// The play HUD: coins, level, the start/shop/manual buttons; routes the level's end to its panel.
class PlayUI : public Behaviour {
public:
    Ref<Text> tipText;
    Ref<Text> coinText;
    Ref<Text> levelText;
    Ref<Image> moneyIcon;  // flying coins land on it
    Ref<Image> exclamatoryImage;
    Ref<Button> nextButton;
    Ref<Button> startButton;
    Ref<Button> shopButton;
    Ref<Button> manualButton;
    Ref<Animator> coinTextAnim;
    Ref<RockerPanel> rockerPanel;
    Ref<SettlementPanel> settlementPanel;
    Ref<ManualPanel> manualPanel;
    Ref<ShopPanel> shopPanel;
    Ref<UnlockPanel> unlockPanel;
    Ref<ProgressPanel> progressPanel;
    // The member has the same name as its type, so the type needs the sk:: prefix.
    Ref<sk::GM> GM;

    void UpdateUI(int curLevel);
    Vector3 CollectMoneyPosition() const;
    void BlowCoinText();
    // Pass std::nullopt to show the tip with its present text.
    void ShowTip(std::optional<std::string> v);
    void HideTip();
    void ShowNextButton();
    void HideNextButton();
    void SetStartButton(bool isTure);
    void GameStartUI();
    void GameStartClick();
    void ShowSettlementPanel(bool isVictory);
    void ShowShopPanel();
    void ShowManualPanel();
    void ShowShopAimArms(UnlockData* unlockData);

    void TestFlyMoney();
    void TestToast();
    void TestHapticsFeedback(float intensity);
};

}  // namespace sk
