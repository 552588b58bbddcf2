#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "player/arms/Arms.h"
#include "platform/math/Vector2.h"
#include "player/ArmsType.h"
#include "player/MoveType.h"
#include "player/PlayerState.h"

namespace sk {

class GameObject;
class Hand;
class Hunt;
class Image;

// The person holding the weapon: picks the weapon for the level and turns gestures into shots.
class Player : public Behaviour {
public:
    Ref<GameObject> player;                 // never set and never read
    ArmsType armsType = ArmsType::Darts;    // level's configured weapon id - 1
    MoveType moveType = MoveType::Click;
    Ref<Hand> hand;
    std::vector<Ref<Arms>> ArmsArray;       // element i: the weapon with configuration id i + 1
    Ref<GameObject> collimator;             // crosshair of the Rocker scheme, in screen pixels
    Ref<Image> flamethrowerLight;           // screen tint of the flamethrower
    PlayerState playerState = PlayerState::Idle;
    Vector2 lastMouseClickPos;
    Ref<Hunt> hunt;  // handed by the level at its set-up; the weapon in use gets it too
    // A weapon record's name that ordinary levels use in place of the saved choice, without
    // storing it (testing and design runs); empty: the saved choice.
    static std::string weaponOverride;

    // The weapon in use.
    Arms* arms() const { return arms_.get(); }
    void SetArms(Arms* arms) {
        arms_ = arms;
        if (arms) arms->hunt = hunt;
    }

    void Start() override;
    void Update() override;

    void InitArms();
    void ShowArms();
    void HideArms();
    void ControlStart(Vector2 pos);
    void ControlMove(Vector2 pos);
    void ControlEnd(Vector2 pos);

private:
    // ArmsArray[index], or null with an error line naming the missing slot.
    Arms* ArmsAt(int index) const;
    // The crosshair's screen position.
    Vector2 CollimatorPos() const;

    Ref<Arms> arms_;
};

}  // namespace sk
