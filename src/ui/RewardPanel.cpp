#include "ui/RewardPanel.h"

#include "ads/AdsManager.h"
#include "ads/SDKManager.h"
#include "ads/SentEvent.h"
#include "data/G.h"
#include "data/GameData.h"
#include "data/Progress.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "player/AudioManager.h"
#include "ui/PlayLevel.h"

namespace sk {

SK_COMPONENT(RewardPanel, Behaviour) {
    r.Field("panel", &RewardPanel::panel);
    r.Method("ShowPanel", &RewardPanel::ShowPanel);
    r.Method("HidePanel", &RewardPanel::HidePanel);
    r.Method("Ad", &RewardPanel::Ad);
    r.Method("Decline", &RewardPanel::Decline);
}

void RewardPanel::Start() {
    bool pending = G::RewardLevelPending(*G::dc.gd, Progress::Level());
    if (!pending || !PlayLevel::current) return;
    ShowPanel();
    const ArmsData* arms = G::dc.gd->armsDatasDict.Find(PlayLevel::current->curLevelData.Arms);
    if (arms)
        PlayLevel::current->OpenModle(arms->name);
    else
        Debug::LogError("game_data: the reward level's Arms " + std::to_string(PlayLevel::current->curLevelData.Arms) +
                        " names no weapon record");
}

void RewardPanel::ShowPanel() {
    gameObject()->SetActive(true);
    if (panel) panel->SetActive(true);
}

void RewardPanel::HidePanel() {
    if (panel) panel->SetActive(false);
}

void RewardPanel::Ad() {
    int level = PlayLevel::current ? PlayLevel::current->curLevel : 0;
    if (!SDKManager::ShowRewardAd(SentEvent::REWARD_LEVEL, level)) return;
    Ref<RewardPanel> self = this;
    AdsManager::successCallback = [self] {
        if (!self || !PlayLevel::current) {
            Debug::LogWarning("RewardPanel: reward level start dropped, its panel is gone");
            return;
        }
        self->HidePanel();
        PlayLevel::current->GameStartClick();
    };
}

}  // namespace sk

namespace sk {

// Without an advertisement (offline, or none to show) the player would be held here for good:
// declining plays the ordinary level of this number instead, as leaving the reward level does.
void RewardPanel::Decline() {
    if (AudioManager::instance) AudioManager::instance->Tap();
    Progress::DeclineRewardLevel(Progress::Level());
    if (PlayLevel::current) PlayLevel::current->ReloadLevel();
}

}  // namespace sk
