#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/LevelData.h"
#include "hunt/Hunt.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "player/UserInput.h"
#include "ui/PlayLevel.h"

namespace sk {

struct GameData;

class Camera;
class Image;
class ResultUI;
class SettingsUI;
class SpiderPath;

// The level controller of the play scene: set-up, phases, start, end and the way onward.
class GameManager : public PlayLevel {
public:
    static inline Ref<GameManager> instance;

    Ref<SettingsUI> settingsUI;
    Ref<ResultUI> resultUI;
    Ref<GameObject> flyCoinPrefab;
    std::optional<UserInput> userInput;  // made on the first frame
    Ref<GameObject> gameScene;  // its children are the rooms
    Ref<SpiderPath> path;       // the current wave
    Ref<GameObject> regionGameObject;
    Ref<GameObject> warning;
    Vector2 lastMouseClickPos;
    Vector2 lastMouseMovePos;
    bool isNoClickOnGamePhaseStart = false;
    bool isCanMoveMouse = false;
    Ref<GameObject> wormCamera;

    void Awake() override;
    void Start() override;
    void Update() override;

    void InitGameData();
    // The record that the saved level `level` plays: its reward level while that is not done.
    static LevelData LevelToPlay(const GameData& gd, int level);
    void InitUIBox();
    void GameStartClick() override;
    void GameEnd(bool isVictory) override;
    void Victory();
    void Fail();
    void GameOver();
    void AddLevel();
    void NextLevel() override;
    // True once NextLevel has run: the level is over and its payout taken.
    bool levelLeft() const override { return levelLeft_; }
    bool playsRewardLevel() const override { return rewardLevel_; }
    // The step past this level is in the progress record (saved with its payout).
    bool levelFinished() const override { return levelFinished_; }
    void ReloadLevel() override;
    void ShowSettings() override;
    void GoToShopScene() override;
    void ShowResult() override;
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
    Coroutine FoundSpider(Ref<GameObject> target) override;  // hosted by the found creature
    Coroutine CameraChangeTarget(Ref<GameObject> target);  // the marker above a new target
    static Vector3 MarkerSpot(GameObject* target, const Camera* camera);
    void NextSpider() override;
    // The camera has flown to the hiding place's view: the place can be looked at.
    void AtHidingPlace() override;
    void SetSpider(GameObject* spider);
    void CreateSpider();
    void ResetCamera();
    void OpenModle(std::string modelNmae) override;
    // Kept between the steps of the wave change.
    float waitTime = 0;
    float speed = 0;              // degrees per second
    Quaternion aimQuaternion;

    // coins and rewards
    void AddMoney(int amount) override;
    void FlyCoins(int amount, int count, Vector3 startPos) override;
    Coroutine FLyCoins_(int amount, int count, Vector3 startPos);
    bool PlayReward(std::string type, int level) override;
    bool PlayInterstitialAd(std::string type, int level);
    void ShowNoAdTip() override;

private:
    // Shows the level's room and places its region; false (logged) when it cannot.
    bool SetUpLevel();
    // A level that cannot be set up ends the game instead of running half-built.
    void StopGame();
    bool levelLeft_ = false;  // NextLevel has run in this scene
    bool won_ = false;
    bool levelFinished_ = false;  // the advance past this level is in the progress record
    bool rewardLevel_ = false;
    // The off-screen indicator's images, found again only after the hierarchy changed.
    std::vector<Image*> dangerImages_;
    uint64_t dangerImagesAt_ = UINT64_MAX;
};

}  // namespace sk
