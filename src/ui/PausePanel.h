#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sk {

class GameObject;

// The pause screen: opened by the HUD's pause button or when the window loses focus (on a phone,
// when the app goes to the background); its resume button lets the level run on.
class PausePanel : public Behaviour {
public:
    Ref<GameObject> panel;  // the dimmed screen with the resume button

    void Update() override;
    void Pause();
    void Resume();
};

}  // namespace sk
