#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/LevelData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "player/UserInput.h"

namespace sk {

struct GameData;

class CameraFollow;
class FollowSpider;
class PlayUI;
class Player;
class Region;
class ResultUI;
class SettingsUI;
class SpiderPath;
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

// The level controller of the play scene: set-up, phases, start, end and the way onward.
class GameManager : public Behaviour {
public:
    static inline Ref<GameManager> instance;

    GameType gameType = GameType::Phone;
    Ref<SettingsUI> settingsUI;
    Ref<PlayUI> playUI;
    Ref<ResultUI> resultUI;
    Ref<GameObject> flyCoinPrefab;
    GamePhase gp = GamePhase::Prepare;
    std::optional<UserInput> userInput;  // made on the first frame
    LevelData curLevelData;
    int curLevel = 0;
    Ref<CameraFollow> cameraFollow;
    Ref<Player> player;
    Ref<GameObject> gameScene;  // its children are the rooms
    Ref<SpiderPath> path;       // the current wave
    Ref<Worm> spiderMove;
    Ref<GameObject> spider;     // the current target; the scene gives a placeholder
    Ref<FollowSpider> targetPoint;
    Ref<GameObject> regionGameObject;
    Ref<GameObject> dangerouslmage;
    Ref<Region> region;
    std::vector<Ref<GameObject>> spiders;
    Ref<GameObject> warning;
    Vector2 lastMouseClickPos;
    Vector2 lastMouseMovePos;
    Ref<GameObject> hiddenSpider;
    Ref<WormManager> wormManager;
    bool isFound = false;
    bool isNoClickOnGamePhaseStart = false;
    bool isCanMoveMouse = false;
    Ref<GameObject> modleCamera;
    Ref<GameObject> wormCamera;

    void Awake() override;
    void Start() override;
    void Update() override;

    void InitGameData();
    // The record that the saved level `level` plays: its reward level while that is not done.
    static LevelData LevelToPlay(const GameData& gd, int level);
    void InitUIBox();
    void GameStartClick();
    void GameEnd(bool isVictory);
    void Victory();
    void Fail();
    void GameOver();
    void AddLevel();
    void NextLevel();
    // True once NextLevel has run: the level is over and its payout taken.
    bool levelLeft() const { return levelLeft_; }
    // This scene plays a reward level (decided at its start; its payout marks it done).
    bool playsRewardLevel() const { return rewardLevel_; }
    // The step past this level is in the progress record (saved with its payout).
    bool levelFinished() const { return levelFinished_; }
    void ReloadLevel();
    void ShowSettings();
    void GoToShopScene();
    void ShowResult();
    LevelData CurrentLevelData() const { return curLevelData; }

    // search and touch routing
    void ControlStart(Vector2 pos);
    void ControlMove(Vector2 pos);
    void ControlStationary(Vector2 pos);
    void ControlEnd(Vector2 pos);
    Coroutine NextSpiderCoroutine();
    void UpdateDangerousImage();  // the off-screen indicator, while dangerouslmage is active
    void LookFirstSpider();       // the automatic turn while searching
    void MouseLook();             // PC look while the debug panel is hidden
    void LookSpider();
    Coroutine FoundSpider(Ref<GameObject> target);         // hosted by the found creature
    Coroutine CameraChangeTarget(Ref<GameObject> target);  // the marker above a new target
    void NextSpider();
    void SetSpider(GameObject* spider);
    void CreateSpider();
    void ResetCamera();
    void OpenModle(std::string modelNmae);
    // A copy of "ModelPrefab/" + name in the model display's holder, in place of the one shown.
    static GameObject* PlaceModel(Transform* holder, const std::string& modelName);
    // Scales a shown model to MODEL_VIEW_SIZE (the holder's units) and centres it on the holder.
    static void FitModel(GameObject& model, Transform& holder);
    static constexpr float MODEL_VIEW_SIZE = 0.8f;
    // Kept between the steps of the wave change.
    float waitTime = 0;
    float speed = 0;              // degrees per second
    Quaternion aimQuaternion;

    // coins and rewards
    void AddMoney(int amount);
    void FlyCoins(int amount, int count, Vector3 startPos);
    Coroutine FLyCoins_(int amount, int count, Vector3 startPos);
    bool PlayReward(std::string type, int level);
    bool PlayInterstitialAd(std::string type, int level);
    void ShowNoAdTip();

private:
    // Shows the level's room and places its region; false (logged) when it cannot.
    bool SetUpLevel();
    // A level that cannot be set up ends the game instead of running half-built.
    void StopGame();
    bool levelLeft_ = false;  // NextLevel has run in this scene
    bool won_ = false;
    bool levelFinished_ = false;  // the advance past this level is in the progress record
    bool rewardLevel_ = false;
};

}  // namespace sk
