/*
 * Runs one level of the hunt from setup to leaving. Awake loads the configuration, picks the level
 * from the stored progress and places its room and region; a failure there ends the program. Start
 * readies the interface and the input, and GameStartClick sets the hunt going. Update passes input
 * on according to the phase gp, until GameEnd closes the phase and calls up the result after a
 * delay. NextLevel stores the advance and reloads the scene, so the following level begins with a
 * new Awake that reads the progress back.
 */
#include "level/GameManager.h"
#include "level/HotReload.h"

#include "ads/SDKManager.h"
#include "ads/SentEvent.h"
#include "camera/CameraFollow.h"
#include "creatures/FollowSpider.h"
#include "creatures/Region.h"
#include "creatures/SpiderPath.h"
#include "creatures/WormManager.h"
#include "data/G.h"
#include "data/Progress.h"
#include "data/Scenes.h"
#include "data/UnlockManager.h"
#include "hunt/GamePause.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Text.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/io/Resources.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "player/AudioManager.h"
#include "player/Player.h"
#include "ui/DevTools.h"
#include "ui/GM.h"
#include "ui/ManualPanel.h"
#include "ui/FirstRunGuide.h"
#include "ui/PlayUI.h"
#include "ui/ResultUI.h"
#include "ui/SaveNotice.h"
#include "ui/SettingsUI.h"
#include "ui/ShopPanel.h"

namespace sk {

SK_ENUM(GamePhase, {{"Prepare", GamePhase::Prepare},
                    {"Start", GamePhase::Start},
                    {"Play", GamePhase::Play},
                    {"GameOver", GamePhase::GameOver},
                    {"DoNothing", GamePhase::DoNothing},
                    {"Check", GamePhase::Check},
                    {"CameraMove", GamePhase::CameraMove}});
SK_ENUM(GameType, {{"PC", GameType::PC}, {"Phone", GameType::Phone}});

SK_COMPONENT(GameManager, Behaviour) {
    r.Field("gameType", &GameManager::gameType);
    r.Field("settingsUI", &GameManager::settingsUI);
    r.Field("playUI", &GameManager::playUI);
    r.Field("resultUI", &GameManager::resultUI);
    r.Field("flyCoinPrefab", &GameManager::flyCoinPrefab);
    r.Field("cameraFollow", &GameManager::cameraFollow);
    r.Field("player", &GameManager::player);
    r.Field("gameScene", &GameManager::gameScene);
    r.Field("spider", &GameManager::spider);
    r.Field("targetPoint", &GameManager::targetPoint);
    r.Field("regionGameObject", &GameManager::regionGameObject);
    r.Field("dangerouslmage", &GameManager::dangerouslmage);
    r.Field("warning", &GameManager::warning);
    r.Field("hiddenSpider", &GameManager::hiddenSpider);
    r.Field("wormManager", &GameManager::wormManager);
    r.Field("modleCamera", &GameManager::modleCamera);
    r.Field("wormCamera", &GameManager::wormCamera);
    r.Method("GameStartClick", &GameManager::GameStartClick);
    r.Method("GameEnd", &GameManager::GameEnd);
    r.Method("Victory", &GameManager::Victory);
    r.Method("Fail", &GameManager::Fail);
    r.Method("GameOver", &GameManager::GameOver);
    r.Method("AddLevel", &GameManager::AddLevel);
    r.Method("NextLevel", &GameManager::NextLevel);
    r.Method("ReloadLevel", &GameManager::ReloadLevel);
    r.Method("ShowSettings", &GameManager::ShowSettings);
    r.Method("GoToShopScene", &GameManager::GoToShopScene);
    r.Method("ShowResult", &GameManager::ShowResult);
    r.Method("LookSpider", &GameManager::LookSpider);
    r.Method("AddMoney", &GameManager::AddMoney);
    r.Routine("NextSpiderCoroutine", &GameManager::NextSpiderCoroutine);
}

namespace {

// A designer reference that a step cannot do without; a missing one is named in the log.
template <class T>
T* Need(const GameManager& gm, const Ref<T>& ref, const char* field) {
    // The log entry and the null result go together: callers test the result and skip the step, or
    // give up the level. References whose absence is acceptable are tested directly instead,
    // without a log entry.
    if (!ref)
        Debug::LogError(Concat(SceneManager::ActiveSceneName(), ": ", gm.name(), ": GameManager.", field, " is not set"));
    return ref.get();
}

void Tap() {
    if (AudioManager::instance) AudioManager::instance->Tap();
}

// The phases in which the player may act. Leaving out DoNothing and CameraMove keeps input away
// while the camera travels, and leaving out GameOver ends it with the level.
bool InputPhase(GamePhase gp) { return gp == GamePhase::Start || gp == GamePhase::Play || gp == GamePhase::Check; }

}  // namespace

void GameManager::Awake() {
    if (!instance) {
        instance = this;
        Hunt::current = this;
        PlayLevel::current = this;
    } else {
        Destroy(gameObject());
    }
    // The pause reasons are static and outlive a scene, so a level left from the pause screen
    // would otherwise hand its pause to this one.
    GamePause::Clear();

    if (!G::dc.Load()) return StopGame();
    // Comes after Load because it walks the loaded unlock entries, and before anything that asks
    // what is unlocked.
    UnlockManager::InitUnlockInformation();
    // LevelToPlay takes the level modulo the number of records, which an empty table would turn
    // into a division by zero.
    if (G::dc.gd->levels.empty()) {
        Debug::LogError("game_data: \"levels\" is empty: there is no level to play");
        return StopGame();
    }
    InitGameData();
    if (!SetUpLevel()) return StopGame();
}

void GameManager::StopGame() {
    SetEnabled(false);
    Engine::Quit(1);
}

void GameManager::InitGameData() {
    curLevel = Progress::Level();
    curLevelData = LevelToPlay(*G::dc.gd, curLevel);
    // Taken along with the level data, while the stored progress still describes the level about
    // to be played; finishing a reward level changes that.
    rewardLevel_ = G::RewardLevelPending(*G::dc.gd, curLevel);
}

// A pending reward level goes before the ordinary level of the same number, and a record with that
// id goes before the repetition.
LevelData GameManager::LevelToPlay(const GameData& gd, int level) {
    if (G::RewardLevelPending(gd, level)) return gd.GetRewardLevel(level);
    if (const LevelData* byId = gd.levelDict.Find(level)) return *byId;
    // Past the table the levels repeat from the first record.
    int n = static_cast<int>(gd.levels.size());
    // Brings the level into 1 to n, and the index below into 0 to n - 1. With 10 records, level 23
    // gives 3 and the third record; level 20 gives 0, raised to 10, and the last record. A
    // negative level has a remainder of 0 or less in C++ and is raised the same way.
    int i = level % n;
    if (i <= 0) i += n;
    return gd.levels[i - 1];
}

bool GameManager::SetUpLevel() {
    GameObject* rooms = Need(*this, gameScene, "gameScene");
    GameObject* regionParent = Need(*this, regionGameObject, "regionGameObject");
    if (!rooms || !regionParent) return false;

    // Check everything first so that a bad level leaves nothing half placed.
    int roomCount = rooms->transform()->childCount();
    // map counts from 1, while child positions count from 0; the same range is relied on by
    // GetChild(map - 1) below.
    if (curLevelData.map < 1 || curLevelData.map > roomCount) {
        Debug::LogError(Concat("game_data: level ", curLevel, " (id ", curLevelData.id, "): map ", curLevelData.map,
                               " is not one of the ", roomCount, " rooms of gameScene"));
        return false;
    }
    std::string regionPath = Concat("Level/Level_", curLevelData.levelId);
    // Looked up before loading, so that a missing template is reported with the level and id that
    // asked for it.
    if (!Resources::ResolveFile(regionPath, {".json"})) {
        Debug::LogError(Concat("game_data: level ", curLevel, " (id ", curLevelData.id, "): the region template \"",
                               regionPath, "\" does not exist"));
        return false;
    }
    GameObject* regionTemplate = Resources::LoadPrefab(regionPath);
    if (!regionTemplate) return false;  // the template's own errors are logged
    const Region* shape = regionTemplate->GetComponentInChildren<Region>(true);
    if (!shape) {
        Debug::LogError(Concat(regionPath, ": level ", curLevel, ": the template has no Region component"));
        return false;
    }
    // A wave named but missing would end the level early, and it would count as won.
    for (size_t i = 0; i < shape->spiderPaths.size(); ++i) {
        // Every entry is checked, not just the first, because a later wave would be missed only in
        // the middle of the hunt.
        if (shape->spiderPaths[i]) continue;
        Debug::LogError(Concat(regionPath, ".json: ", shape->gameObject()->name(), ": Region.spiderPaths[", i,
                               "]: no wave there: level ", curLevel, " is not played"));
        return false;
    }

    // The first change to the scene. No step from here on returns false, so a new check belongs
    // above this line.
    rooms->transform()->GetChild(curLevelData.map - 1)->gameObject()->SetActive(true);
    GameObject* placed = Instantiate(regionTemplate, regionParent->transform());
    // Searched again in the placed copy: shape belongs to the template, and the level must work on
    // its own instance.
    region = placed->GetComponentInChildren<Region>(true);
    region->gameObject()->SetActive(true);
    path = region->GetFirstSpiderPath();
    // A level without a player is still placed; GameStartClick logs the missing reference when it
    // needs it.
    if (player) player->hunt = this;
    return true;
}

void GameManager::Start() {
    if (PlayUI* ui = Need(*this, playUI, "playUI")) {
        ui->UpdateUI(curLevel);
        ui->GameStartUI();
        SaveNotice::AddTo(ui->transform());
    }
    InitUIBox();
    // The callbacks capture this, so the input object must not outlive the controller. It is built
    // here and not in Awake, which is why Update tests it before use.
    userInput.emplace([this](Vector2 pos) { ControlStart(pos); }, [this](Vector2 pos) { ControlMove(pos); },
                      [this](Vector2 pos) { ControlStationary(pos); }, [this](Vector2 pos) { ControlEnd(pos); });
    gp = GamePhase::Prepare;
    isFound = false;
    if (CameraFollow* follow = Need(*this, cameraFollow, "cameraFollow")) follow->cameraState = CameraState::Nothing;
    SDKManager::ShowBannerAd();
}

// Sorts the unlock entries into the boxes of the manual and the shop; room entries go into
// neither. The lists point into gd.unlockDatas, so that vector must not be resized while they are
// in use.
void GameManager::InitUIBox() {
    GameData& gd = *G::dc.gd;
    std::vector<UnlockData*> manual, normalArms, seniorArms;
    for (UnlockData& entry : gd.unlockDatas) {
        if (entry.typeName == UnlockManager::ARMS_DATAS) {
            const ArmsData* arms = gd.armsDatasDict.Find(entry.typeId);
            // The weapon record decides between the two shop boxes, so an entry without one cannot
            // be placed and is left out; the rest still appear.
            if (!arms) {
                Debug::LogError(Concat("game_data: unlock entry ", entry.id, " names the missing weapon ", entry.typeId));
                continue;
            }
            (arms->isSenior != 0 ? seniorArms : normalArms).push_back(&entry);
        } else if (entry.typeName == UnlockManager::WORM_MANUAL_DATAS) {
            manual.push_back(&entry);
        }
    }
    // Asked for only after the sorting, so bad entries are logged even when there is no interface
    // to fill.
    PlayUI* ui = Need(*this, playUI, "playUI");
    if (!ui) return;
    if (ui->manualPanel) ui->manualPanel->InitManual(manual, 0);
    if (ui->shopPanel) {
        ui->shopPanel->InitShopUIBox(normalArms, 0);
        ui->shopPanel->InitShopUIBox(seniorArms, 1);
    }

    // After the unlock panel's advertisement the new level opens on the weapon just unlocked.
    if (Progress::UnlockPanelAdWatched(curLevel - 1) && !gd.IsRewardLevel(curLevel)) {
        // Cleared before the shop opens, so that loading this level again does not open it a
        // second time.
        Progress::ForgetUnlockPanelAd(curLevel - 1);
        for (UnlockData* entry : gd.unlockDataList) {
            // The advertisement was stored under the level just finished, while an entry carries
            // the level reached when it unlocks: a flag under 4 leads to the entry of level 5.
            if (entry->level != curLevel) continue;
            ui->ShowShopAimArms(entry);
            break;
        }
    }
}

void GameManager::Update() {
    if (GamePause::paused()) return;  // no look, shot or tap reaches a paused level
    // Input comes first, and the lines below read gp afresh, so they follow a phase that a touch
    // has just changed.
    if (InputPhase(gp) && userInput) userInput->UserControl();
    if (dangerouslmage && dangerouslmage->activeSelf()) UpdateDangerousImage();
    if (gp == GamePhase::Start && isNoClickOnGamePhaseStart) LookFirstSpider();
    // The mouse must stay free for the debug panel while it is open. Each link is tested because a
    // scene may have no such panel, which counts as closed.
    bool debugPanelShown = playUI && playUI->GM && playUI->GM->panel && playUI->GM->panel->activeSelf();
    if (gameType == GameType::PC && InputPhase(gp) && !debugPanelShown) MouseLook();

    // With kDevTools false this block is dropped from the program, but it must still compile, as
    // Update is not a template.
    if constexpr (kDevTools) {
        if (Input::GetKeyDown(KeyCode::F5)) HotReload::Run(curLevel, gameScene ? gameScene->transform()->childCount() : 0);
        if (Input::GetKeyDown(KeyCode::Z)) SDKManager::ShowRewardAd("test", curLevel);
        if (Input::GetKeyDown(KeyCode::X)) SDKManager::ShowInterstitialAd("test", curLevel, false);
    }
}

void GameManager::GameStartClick() {
    if (PlayUI* ui = Need(*this, playUI, "playUI")) ui->GameStartClick();
    if (Player* p = Need(*this, player, "player")) p->InitArms();
    // A start during Check keeps that phase and leaves the indicator as it is; the creature
    // routine below starts in both cases.
    if (gp != GamePhase::Check) {
        gp = GamePhase::Start;
        if (GameObject* indicator = Need(*this, dangerouslmage, "dangerouslmage")) indicator->SetActive(true);
    }
    StartCoroutine(NextSpiderCoroutine());
    Tap();
    SentEvent::GameStart(Str(curLevel));
}

void GameManager::GameEnd(bool isVictory) {
    // A creature can still reach the lens after the last one died, or the reverse; without this
    // test both results would be called up.
    if (gp == GamePhase::GameOver) return;  // only the first end of a level counts
    if (AudioManager::instance) AudioManager::instance->StopSrcArms();
    if (Player* p = Need(*this, player, "player")) p->HideArms();
    // Set before the delayed call, so that the wait already counts as over: input stops and a
    // second GameEnd returns at the test above.
    gp = GamePhase::GameOver;
    won_ = isVictory;
    if (isVictory) {
        Invoke(this, &GameManager::Victory, 1);
        return;
    }
    Invoke(this, &GameManager::Fail, 1);
    // Only a defeat gets here, as a victory has returned.
    if (GameObject* lostView = Need(*this, wormCamera, "wormCamera")) {
        lostView->SetActive(true);
        Camera* lostCamera = lostView->GetComponent<Camera>();
        Camera* playCamera = cameraFollow ? cameraFollow->GetComponentInChildren<Camera>() : nullptr;
        // Takes over the play camera's field of view, so that the change of camera does not change
        // the zoom.
        if (lostCamera && playCamera) lostCamera->fieldOfView = playCamera->fieldOfView;
    }
}

void GameManager::Victory() {
    FirstRunGuide::LevelWon();
    if (PlayUI* ui = Need(*this, playUI, "playUI")) ui->ShowSettlementPanel(true);
    SentEvent::GameComplete(Str(curLevel));
}

void GameManager::Fail() {
    if (PlayUI* ui = Need(*this, playUI, "playUI")) ui->ShowSettlementPanel(false);
    SentEvent::GameFail(Str(curLevel));
}

// Sets the phase and nothing else. A GameEnd that follows returns at its first test, so no result
// is shown after this.
void GameManager::GameOver() { gp = GamePhase::GameOver; }

// Changes only the stored level; curLevel keeps its value until the scene is loaded again. At the
// largest int the sum stays there and does not overflow.
void GameManager::AddLevel() { Progress::JumpToLevel(Mathf::SaturatingAdd(curLevel, 1)); }

void GameManager::NextLevel() {
    // A second press before the reload would pay and advance again.
    if (levelLeft_) return;
    levelLeft_ = true;
    Tap();
    // Usually done with the payout already.
    if (!levelFinished_) {
        // FinishLevel must run once per level. On a pending reward level 5 the first call marks it
        // done, and a second would store 6 and skip the ordinary level 5.
        levelFinished_ = true;
        Progress::FinishLevel(*G::dc.gd, curLevel);
    }
    if (!Progress::UnlockPanelAdWatched(curLevel))
        SDKManager::ShowInterstitialAd(SentEvent::INTERSTITIAL_COMPLETE, curLevel, true);
    ReloadLevel();
}

void GameManager::ReloadLevel() {
    SDKManager::ShowInterstitialAd(SentEvent::INTERSTITIAL_RELOAD, curLevel, true);
    // The new scene's controller learns its level from Progress alone, so whatever should count
    // must be stored before this call.
    SceneManager::LoadScene(SceneManager::ActiveSceneName());
}

void GameManager::ShowSettings() {
    Tap();
    if (SettingsUI* settings = Need(*this, settingsUI, "settingsUI")) settings->Show();
}

void GameManager::GoToShopScene() {
    Tap();
    // Stores nothing itself; when the play scene is loaded again, Awake takes up the level that
    // Progress holds.
    SceneManager::LoadScene(Scenes::SHOP_SCENE);
}

void GameManager::ShowResult() {
    Tap();
    if (ResultUI* result = Need(*this, resultUI, "resultUI")) result->ShowResult();
}

}  // namespace sk
