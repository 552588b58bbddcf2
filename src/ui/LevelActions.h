#pragma once
#include "platform/core/Behaviour.h"

namespace sk {

// The level controller's interface actions for buttons of interface templates, which cannot
// name the play scene's controller object: each forwards to PlayLevel::current.
class LevelActions : public Behaviour {
public:
    void GameStartClick();
    void NextLevel();
    void ReloadLevel();
    void ShowSettings();
    void ShowResult();
    void GoToShopScene();
};

}  // namespace sk
