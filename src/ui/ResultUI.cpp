/*
 * Shows the retry panel by activating its own game object and, on Retry, plays the tap sound and
 * has GameManager reload the level. Either step is skipped if its instance is absent.
 */
#include "ui/ResultUI.h"

#include "level/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Button.h"
#include "player/AudioManager.h"

namespace sk {

SK_COMPONENT(ResultUI, Behaviour) {
    r.Field("retryButton", &ResultUI::retryButton);
    r.Field("continueButton", &ResultUI::continueButton);
    r.Method("ShowResult", &ResultUI::ShowResult);
    r.Method("Retry", &ResultUI::Retry);
}

void ResultUI::ShowResult() { gameObject()->SetActive(true); }

void ResultUI::Retry() {
    if (AudioManager::instance) AudioManager::instance->Tap();
    if (GameManager::instance) GameManager::instance->ReloadLevel();
}

}  // namespace sk
