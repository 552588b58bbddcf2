#pragma once
#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace sk {

class Canvas;
class GameObject;
class PlayUI;

// First-run guidance: while the player has never looked around (dragged the view, or watched the
// camera fly to a creature, or won a level), the HUD's tip says "drag to look around" over a
// swaying hand; once a creature is found and the player has never thrown, it says "tap the
// creature to throw" with the hand pointing at the creature from beside it (never over one), and
// the tip's line moves off a creature it would cover. Each is remembered in the preferences once
// done. It only shows and reads: the level plays the same with or without.
class FirstRunGuide : public Behaviour {
public:
    static constexpr const char* LOOK_DONE = "guide_look_done";    // int 1 once the player looked around
    static constexpr const char* THROW_DONE = "guide_throw_done";  // int 1 once the player tapped to throw
    static constexpr float DRAG_DONE_PIXELS = 60;
    static constexpr float BESIDE = 70;  // canvas units between a creature and the hand
    static constexpr float HAND_REACH = 160;  // how far the hand reaches below its point, pressing

    Ref<PlayUI> playUI;
    Ref<GameObject> hand;

    void Update() override;
    // A won level has shown the search whoever did the looking: the look hint is done.
    static void LevelWon();

    enum class Step { None, Look, Throw };
    Step shown() const { return shown_; }

private:
    Step Wanted() const;
    void Show(Step step);
    void WatchLook();
    void WatchThrow();
    void PlaceHand(Vector2 canvasPoint);
    void PlaceTip(std::optional<Vector2> creature, float below);
    void PutTipHome();
    std::optional<Vector2> CreatureInView();
    float Scale();
    Vector2 ToCanvas(Vector2 screen);
    float SweepHeight();

    Step shown_ = Step::None;
    float clock_ = 0;
    float dragged_ = 0;
    Vector2 lastMouse_;
    Ref<Canvas> canvas_;
    std::optional<Vector2> tipHome_;  // the tip's designed place
};

}  // namespace sk
