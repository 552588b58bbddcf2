#include "ui/LevelActions.h"

#include "platform/core/Reflect.h"
#include "ui/PlayLevel.h"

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
    if (PlayLevel::current) PlayLevel::current->GameStartClick();
}

void LevelActions::NextLevel() {
    if (PlayLevel::current) PlayLevel::current->NextLevel();
}

void LevelActions::ReloadLevel() {
    if (PlayLevel::current) PlayLevel::current->ReloadLevel();
}

void LevelActions::ShowSettings() {
    if (PlayLevel::current) PlayLevel::current->ShowSettings();
}

void LevelActions::ShowResult() {
    if (PlayLevel::current) PlayLevel::current->ShowResult();
}

void LevelActions::GoToShopScene() {
    if (PlayLevel::current) PlayLevel::current->GoToShopScene();
}

}  // namespace sk
