#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Ref.h"

namespace sk {

class Button;
class GameObject;
class Image;
class Sprite;
class Text;
struct UnlockData;

// Shown after a won level: the silhouette of the next unlock fills from the progress before the
// level to the progress after it; a full one unlocks with its model and, where the entry asks
// for advertisements, an offer. Every way out leads on to the next level.
class UnlockPanel : public Behaviour {
public:
    Ref<GameObject> panel;
    Ref<GameObject> modleCamera;  // the model display; its first UIAnimation holds the model
    Ref<GameObject> modleImage;
    Ref<GameObject> modelFrame;   // the frame the unlocked model shows in, instead of the silhouette
    Ref<GameObject> starBurst;
    Ref<Button> adButton;
    Ref<Button> noThankButton;
    Ref<Button> comtinueButton;
    Ref<Image> readyUnlockBgImage;
    Ref<Image> readyUnlockImage;
    Ref<Image> doubtImage;
    Ref<Text> progressText;
    Ref<Text> unlockTypeNameText;
    Ref<Text> unlockNameText;     // the entry's display name, under the title
    Ref<Text> adCountText;
    Ref<Text> claimText;
    std::shared_ptr<Sprite> adBg;
    UnlockData* unlockData = nullptr;  // the next unlock, set on the first frame

    void Start() override;
    void SetReadyUnlockImage(const std::vector<std::string>& name);
    void ShowPanel();
    void HidePanel();
    Coroutine UnlockCoroutine(float from, float to);
    void Ad();
    // The scene-bound way on without an advertisement (continue and decline).
    void NextLevel();

    // The fill as a whole percentage (0.666 shows 66), not rounded.
    void ShowPercent(float fill);

private:
    void Unlock();
    void SaveUnlock();
    bool unlockDue_ = false;  // this level fills the bar: the entry unlocks however the panel is left
};

}  // namespace sk
