/*
 * Plays the tap sound, if there is an AudioManager, and loads the scene whose name is stored in
 * sceneName.
 */
#include "ui/SceneLink.h"

#include "platform/core/Reflect.h"
#include "platform/core/SceneManager.h"
#include "player/AudioManager.h"

namespace sk {

SK_COMPONENT(SceneLink, Behaviour) {
    r.Field("sceneName", &SceneLink::sceneName);
    r.Method("Load", &SceneLink::Load);
}

void SceneLink::Load() {
    if (AudioManager::instance) AudioManager::instance->Tap();
    SceneManager::LoadScene(sceneName);
}

}  // namespace sk
