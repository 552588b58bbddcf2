#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace sk {

class Canvas;
class PlayLevel;
class GameObject;
class Image;
class Text;
class Worm;

// The warning before a loss: while a live creature is in the last WARN_SECONDS of its attack
// timer, or running at the camera, it pulses: a rim round its body and a ring round it swell
// and shrink as they turn from amber to red (so the shape tells it without the colour), the seconds left stand
// beside it (beside the off-screen indicator while it is out of view), and one light vibration
// comes at BUZZ_SECONDS. It only reads the creatures' timers: the level plays the same without it.
class AttackWarning : public Behaviour {
public:
    static constexpr float WARN_SECONDS = 10;
    static constexpr float BUZZ_SECONDS = 5;
    static constexpr float BUZZ_INTENSITY = 0.35f;  // a light pulse, scaled by the haptics settings

    Ref<Image> ring;
    Ref<Text> countdown;

    void LateUpdate() override;

    // The live creature nearest its attack and its seconds left (0 while it runs at the camera).
    struct Threat {
        GameObject* creature = nullptr;
        Worm* worm = nullptr;
        float left = 0;
    };
    static Threat Nearest(const PlayLevel& gm);
    // What is shown: the countdown's text, empty while no warning shows.
    std::string shownText() const;

private:
    void Hide();
    void Place(GameObject* creature, float left);
    Vector2 ToCanvas(Vector2 screen);

    float clock_ = 0;
    Ref<Worm> buzzed_;  // the creature whose vibration came
    Ref<Canvas> canvas_;
};

}  // namespace sk
