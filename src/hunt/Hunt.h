#pragma once
#include <cstdint>
#include <vector>

#include "data/LevelData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace sk {

class CameraFollow;
class FollowSpider;
class Player;
class Region;
class Worm;
class WormManager;

// The level phase: what input does and what other components do this frame.
enum class GamePhase : int32_t {
    Prepare = 0,     // set up, not started
    Start = 1,       // searching for the creature
    Play = 2,        // hunting the found creature
    GameOver = 3,
    DoNothing = 4,   // camera travelling between waves
    Check = 5,       // looking at a hiding place
    CameraMove = 6,  // camera flying to a hiding place
};

enum class GameType : int32_t { PC = 0, Phone = 1 };

// The hunt that the creatures, the camera and the player share: the live creatures, the phase,
// the found flag and the current creature, what the level placed for them to play with, and the
// level's reactions to what they do. The level controller is the hunt and implements the
// reactions, so these rooms reach it without knowing the level.
class Hunt : public Behaviour {
public:
    // The hunt being played; empty outside the play scene.
    static inline Ref<Hunt> current;

    GamePhase gp = GamePhase::Prepare;
    bool isFound = false;
    // The live creatures: one leaves it at once when it dies (the blasts walk it by index).
    std::vector<Ref<GameObject>> spiders;
    Ref<Worm> spiderMove;  // the current creature

    // Placed by the level.
    GameType gameType = GameType::Phone;
    LevelData curLevelData;
    int curLevel = 0;
    Ref<CameraFollow> cameraFollow;
    Ref<Player> player;
    Ref<FollowSpider> targetPoint;
    Ref<Region> region;
    Ref<GameObject> hiddenSpider;
    Ref<WormManager> wormManager;

    // The level's reactions, run where the creature or the camera calls them in the frame.
    virtual void NextSpider() = 0;                                // a creature died
    virtual Coroutine FoundSpider(Ref<GameObject> target) = 0;    // hosted by the found creature
    virtual void AtHidingPlace() = 0;                             // the camera reached its view
    virtual void GameEnd(bool isVictory) = 0;                     // a creature reached the lens
    virtual void ShowNoAdTip() = 0;                               // an advertisement failed to play

    // Where the level stands: its payout (with the step past it) is stored; it has been left.
    virtual bool levelFinished() const = 0;
    virtual bool levelLeft() const = 0;
};

}  // namespace sk
