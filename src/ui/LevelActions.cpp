/*
 * Passes button clicks on to the GameManager that is current at the moment of the click. The
 * instance is looked up in each call and never stored here, so no reference has to be renewed when
 * it changes. While there is none, a click does nothing.
 */
#include "ui/LevelActions.h"

#include "level/GameManager.h"
#include "platform/core/Reflect.h"

namespace sk {

// The strings are separate from the C++ names: renaming a method does not rename its registered
// entry.
SK_COMPONENT(LevelActions, Behaviour) {
    r.Method("GameStartClick", &LevelActions::GameStartClick);
    r.Method("NextLevel", &LevelActions::NextLevel);
    r.Method("ReloadLevel", &LevelActions::ReloadLevel);
    r.Method("ShowSettings", &LevelActions::ShowSettings);
    r.Method("ShowResult", &LevelActions::ShowResult);
    r.Method("GoToShopScene", &LevelActions::GoToShopScene);
}

void LevelActions::GameStartClick() {
    if (GameManager::instance) GameManager::instance->GameStartClick();
}

void LevelActions::NextLevel() {
    if (GameManager::instance) GameManager::instance->NextLevel();
}

void LevelActions::ReloadLevel() {
    if (GameManager::instance) GameManager::instance->ReloadLevel();
}

void LevelActions::ShowSettings() {
    if (GameManager::instance) GameManager::instance->ShowSettings();
}

void LevelActions::ShowResult() {
    if (GameManager::instance) GameManager::instance->ShowResult();
}

void LevelActions::GoToShopScene() {
    if (GameManager::instance) GameManager::instance->GoToShopScene();
}

}  // namespace sk
