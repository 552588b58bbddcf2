/*
 * Shows after a level how far the next unlock has come and, once it is complete, reveals the new
 * item. Start picks the level's entry and its silhouette; ShowPanel reads the old and new progress
 * and starts UnlockCoroutine, which fills the silhouette, saves a finished unlock and puts the
 * model in its place. unlockDue_ marks an unlock that is earned but not yet saved, so that leaving
 * early through NextLevel still stores it. The ad path records the watched ad and then goes to the
 * next level.
 */
#include "ui/UnlockPanel.h"

#include "ads/AdsManager.h"
#include "ads/SentEvent.h"
#include "data/G.h"
#include "data/GameData.h"
#include "data/Messages.h"
#include "data/Progress.h"
#include "data/UnlockManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/io/Resources.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "ui/PlayLevel.h"
#include "ui/UIAnimation.h"

namespace sk {

SK_COMPONENT(UnlockPanel, Behaviour) {
    r.Field("panel", &UnlockPanel::panel);
    r.Field("modleCamera", &UnlockPanel::modleCamera);
    r.Field("modleImage", &UnlockPanel::modleImage);
    r.Field("starBurst", &UnlockPanel::starBurst);
    r.Field("adButton", &UnlockPanel::adButton);
    r.Field("noThankButton", &UnlockPanel::noThankButton);
    r.Field("comtinueButton", &UnlockPanel::comtinueButton);
    r.Field("readyUnlockBgImage", &UnlockPanel::readyUnlockBgImage);
    r.Field("readyUnlockImage", &UnlockPanel::readyUnlockImage);
    r.Field("doubtImage", &UnlockPanel::doubtImage);
    r.Field("progressText", &UnlockPanel::progressText);
    r.Field("unlockTypeNameText", &UnlockPanel::unlockTypeNameText);
    r.Field("adCountText", &UnlockPanel::adCountText);
    r.Field("claimText", &UnlockPanel::claimText);
    r.Field("adBg", &UnlockPanel::adBg);
    r.Field("modelFrame", &UnlockPanel::modelFrame);
    r.Field("unlockNameText", &UnlockPanel::unlockNameText);
    r.Method("ShowPanel", &UnlockPanel::ShowPanel);
    r.Method("HidePanel", &UnlockPanel::HidePanel);
    r.Method("Ad", &UnlockPanel::Ad);
    r.Method("NextLevel", &UnlockPanel::NextLevel);
}

namespace {

int CurLevel() { return PlayLevel::current ? PlayLevel::current->curLevel : 0; }

void SetShown(Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

const char* TitleOf(const std::string& typeName) {
    if (typeName == UnlockManager::ARMS_DATAS) return Messages::NEW_ARM;
    if (typeName == UnlockManager::WORM_MANUAL_DATAS) return Messages::NEW_BUG;
    // Any type other than weapons and worms gets the scene title.
    return Messages::NEW_SCENE;
}

// A record's name in the player's language: the table's entry for the record, else the
// configuration's display name.
void ShowName(Text& label, int id) {
    std::string entry = Concat(Messages::RECORD_NAME, UnlockManager::GetReadyUnlockDataName(id));
    if (StringTable::Has(entry)) label.SetTextId(entry);
    else label.SetText(UnlockManager::GetUnlockDataDisplayName(id));
}

std::shared_ptr<Sprite> WormSprite(const std::string& name) { return Resources::Load<Sprite>("WormSprites/" + name); }

}  // namespace

void UnlockPanel::ShowPercent(float fill) {
    // The cast cuts the fraction off, so 0.999 reads 99 and 100 appears only at a full bar.
    if (progressText) progressText->SetTextId(Messages::PROGRESS, {{"percent", std::to_string(static_cast<int>(fill * 100))}});
}

void UnlockPanel::Start() {
    // An interface template cannot name the scene's model display: take the level controller's.
    if (!modleCamera && PlayLevel::current) modleCamera = PlayLevel::current->modleCamera;
    unlockData = UnlockManager::GetUnlockDataFromLevel(CurLevel());
    // Without an entry the labels and pictures stay as they are, and the later steps test
    // unlockData before unlocking.
    if (!unlockData) return;
    if (unlockTypeNameText) unlockTypeNameText->SetTextId(TitleOf(unlockData->typeName));
    if (unlockNameText) ShowName(*unlockNameText, unlockData->id);
    SetReadyUnlockImage(UnlockManager::GetUnlockDataSilhouetteName(unlockData->id));
}

void UnlockPanel::SetReadyUnlockImage(const std::vector<std::string>& name) {
    // Two names are needed: the first is the background picture, the second the one that fills up
    // over it.
    if (name.size() < 2) return;
    if (readyUnlockBgImage) readyUnlockBgImage->sprite = WormSprite(name[0]);
    if (readyUnlockImage) readyUnlockImage->sprite = WormSprite(name[1]);
}

void UnlockPanel::ShowPanel() {
    PlayLevel* gm = PlayLevel::current.get();
    if (!gm) return;
    // A reward level shows no progress. The ordinary level played at its number does: skipping
    // it too would lose for good an entry that unlocks at the end of that level.
    if (gm->playsRewardLevel()) return gm->NextLevel();
    auto progress = UnlockManager::GetCurLevelUnlockProgress(gm->curLevel);
    // With no progress to show, the panel is skipped and the game goes straight on.
    if (!progress) return gm->NextLevel();
    // Element 0 is the fill before this level and element 1 the fill after it: {0.5, 1} makes an
    // unlock due, {0.25, 0.5} does not. The flag is set before the animation starts, so it already
    // holds if the player leaves halfway through.
    unlockDue_ = (*progress)[1] >= 1 && unlockData;
    gameObject()->SetActive(true);
    if (panel) panel->SetActive(true);
    StartCoroutine(UnlockCoroutine((*progress)[0], (*progress)[1]));
}

void UnlockPanel::HidePanel() {
    if (panel) panel->SetActive(false);
}

Coroutine UnlockPanel::UnlockCoroutine(float from, float to) {
    // The old fill is set before the first wait, so the player sees the starting point for half a
    // second.
    if (readyUnlockImage) readyUnlockImage->fillAmount = from;
    ShowPercent(from);
    co_await WaitForSeconds(0.5f);
    float t = 0.5f;
    while (t > 0) {
        t -= Time::deltaTime();
        // As t falls from 0.5 to 0, 1 - t * 2 rises from 0 to 1. From 0.25 to 0.75, t = 0.25 gives
        // 0.5. The last t is at or below 0, and the clamp then ends the fill exactly on its
        // target.
        float fill = Mathf::Lerp(from, to, Mathf::Clamp01(1 - t * 2));
        if (readyUnlockImage) readyUnlockImage->fillAmount = fill;
        ShowPercent(fill);
        co_await NextFrame();
    }
    co_await NextFrame();
    // A partial fill ends here, with the silhouette still showing.
    if (to < 1 || !unlockData) co_return;

    // The unlock is saved before the reveal and its waits, so leaving during them cannot lose it.
    Unlock();
    // The holder may be missing; the unlock then still counts and only the model is not placed.
    UIAnimation* holder = modleCamera ? modleCamera->GetComponentInChildren<UIAnimation>(true) : nullptr;
    if (holder)
        PlayLevel::PlaceModel(holder->transform(), UnlockManager::GetReadyUnlockDataName(unlockData->id));
    else
        Debug::LogError("UnlockPanel.modleCamera: no UIAnimation below it to hold the model");
    if (readyUnlockBgImage)
        if (auto* pop = readyUnlockBgImage->GetComponentInChildren<UIAnimation>(true)) pop->ShowAnimation();
    co_await WaitForSeconds(0.3f);

    // One creature at a time: the model takes the silhouette's place, in its frame.
    if (readyUnlockBgImage) readyUnlockBgImage->gameObject()->SetActive(false);
    if (modelFrame) modelFrame->SetActive(true);
    if (modleCamera) modleCamera->SetActive(true);
    if (modleImage) modleImage->SetActive(true);
    if (holder) holder->ShowAnimation();
    // An entry with ad = 0 keeps the continue button. One that needs ads replaces it with the
    // choice between watching and declining.
    if (unlockData->ad > 0) {
        SetShown(comtinueButton.get(), false);
        SetShown(adButton.get(), true);
        SetShown(noThankButton.get(), true);
    }
}

void UnlockPanel::SaveUnlock() {
    // Clearing the flag keeps NextLevel from saving the same unlock a second time. Callers must
    // ensure that unlockData is set: the coroutine checks it, and unlockDue_ is true only when it
    // exists.
    unlockDue_ = false;
    UnlockManager::SetUnlockData(unlockData->id);
}

void UnlockPanel::Unlock() {
    SaveUnlock();
    // The counter appears only from two ads up: ad = 3 shows 0/3, while ad = 1 leaves the label
    // alone.
    if (unlockData->ad > 1) {
        if (adCountText) {
            adCountText->SetText(Concat("0/", unlockData->ad));
            adCountText->gameObject()->SetActive(true);
        }
        if (auto* rect = claimText ? claimText->GetComponent<RectTransform>() : nullptr)
            rect->SetAnchoredPosition(Vector2(150, -60));
    }
    SetShown(doubtImage.get(), false);
    SetShown(progressText.get(), false);
    if (starBurst) starBurst->SetActive(true);
}

void UnlockPanel::Ad() {
    PlayLevel* gm = PlayLevel::current.get();
    if (!gm || !unlockData) return;
    if (!gm->PlayReward(SentEvent::UNLOCK_PANEL, gm->curLevel)) return;
    // Id and level are copied, so the callback does not touch this panel and still records the ad
    // if the panel is gone by then.
    int id = unlockData->id;
    int level = gm->curLevel;
    AdsManager::successCallback = [id, level] {
        Progress::WatchUnlockPanelAd(id, level);
        if (PlayLevel::current) PlayLevel::current->NextLevel();
    };
}

void UnlockPanel::NextLevel() {
    // Going on before the fill has finished keeps the unlock that the level earned.
    if (unlockDue_) SaveUnlock();
    if (PlayLevel::current) PlayLevel::current->NextLevel();
}

}  // namespace sk
