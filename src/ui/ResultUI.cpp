#include "ui/ResultUI.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Button.h"
#include "player/AudioManager.h"
#include "ui/PlayLevel.h"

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
    if (PlayLevel::current) PlayLevel::current->ReloadLevel();
}

}  // namespace sk
