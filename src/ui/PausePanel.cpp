#include "ui/PausePanel.h"

#include "hunt/GamePause.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "player/AudioManager.h"

namespace sk {

SK_COMPONENT(PausePanel, Behaviour) {
    r.Field("panel", &PausePanel::panel);
    r.Method("Pause", &PausePanel::Pause);
    r.Method("Resume", &PausePanel::Resume);
}

// A player who looks away comes back to the pause screen, not to a creature at the camera.
void PausePanel::Update() {
    if (!Application::isFocused() && !GamePause::held(GamePause::Menu)) Pause();
}

void PausePanel::Pause() {
    if (AudioManager::instance) AudioManager::instance->Tap();
    GamePause::Hold(GamePause::Menu);
    if (panel) panel->SetActive(true);
}

void PausePanel::Resume() {
    if (AudioManager::instance) AudioManager::instance->Tap();
    if (panel) panel->SetActive(false);
    GamePause::Release(GamePause::Menu);
}

}  // namespace sk
