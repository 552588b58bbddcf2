/*
 * Start applies the stored camera settings, and afterwards the panel's handlers change them one at
 * a time. Each handler works out a new value and passes it to a setter that updates the label, the
 * preferences and the live camera together. The labels also serve as state: the level to jump to,
 * the field of view and the PC speed are read back from their text. Update polls the developer
 * keys and then settles the cursor lock. Level, player and camera are looked up afresh through
 * PlayLevel::current on every use, and a missing one is skipped.
 */
#include "ui/GM.h"

#include <algorithm>
#include <string>

#include "camera/CameraFollow.h"
#include "data/G.h"
#include "data/GameData.h"
#include "data/Progress.h"
#include "platform/core/Debug.h"
#include "platform/core/Reflect.h"
#include "platform/core/Text.h"
#include "platform/input/Cursor.h"
#include "platform/input/Input.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/arms/Arms.h"
#include "player/Hand.h"
#include "player/Player.h"
#include "ui/DevTools.h"
#include "ui/PlayLevel.h"

namespace sk {

SK_COMPONENT(GM, Behaviour) {
    r.Field("panel", &GM::panel);
    r.Field("levelSlider", &GM::levelSlider);
    r.Field("cameraMoveSlider", &GM::cameraMoveSlider);
    r.Field("levelText", &GM::levelText);
    r.Field("levelText2", &GM::levelText2);
    r.Field("cameraMoveText", &GM::cameraMoveText);
    r.Field("cameraView", &GM::cameraView);
    r.Field("cameraPCMoveText", &GM::cameraPCMoveText);
    r.Field("armsUI", &GM::armsUI);
    r.Method("AddLevelButton", &GM::AddLevelButton);
    r.Method("ReduceLevelButton", &GM::ReduceLevelButton);
    r.Method("DetermineLevelButton", &GM::DetermineLevelButton);
    r.Method("ChangeArms", &GM::ChangeArms);
    r.Method("Rocker", &GM::Rocker);
    r.Method("Click", &GM::Click);
    r.Method("AddCameraMoveSpeed", &GM::AddCameraMoveSpeed);
    r.Method("ReduceCameraMoveSpeed", &GM::ReduceCameraMoveSpeed);
    r.Method("CameraNoMove", &GM::CameraNoMove);
    r.Method("AddCameraView", &GM::AddCameraView);
    r.Method("ReduceCameraView", &GM::ReduceCameraView);
    r.Method("AddCameraPCSpeed", &GM::AddCameraPCSpeed);
    r.Method("ReduceCameraPCSpeed", &GM::ReduceCameraPCSpeed);
}

namespace {

// Null while no level is current, which is why the helpers below and their callers test the
// result.
PlayLevel* Gm() { return PlayLevel::current.get(); }

CameraFollow* Follow() {
    PlayLevel* gm = Gm();
    return gm ? gm->cameraFollow.get() : nullptr;
}

Camera* PlayCamera() {
    CameraFollow* follow = Follow();
    return follow ? follow->GetComponentInChildren<Camera>(true) : nullptr;
}

// False also when there is no current level, so the level has to exist before Start for the PC
// defaults to apply.
bool IsPC() { return Gm() && Gm()->gameType == GameType::PC; }

void SetLabel(const Ref<Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// The number a label shows (0 when it shows none).
float NumberIn(const Ref<Text>& label) {
    // A missing label leaves this at 0, so a step up from it gives 1 for the view and 0.1 for the
    // PC speed.
    float v = 0;
    if (label) ParseFloat(label->text, v);
    return v;
}

// Number keys 1 to 7 pick the weapons with these numbers.
constexpr KeyCode kArmsKeys[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4,
                                 KeyCode::Alpha5, KeyCode::Alpha6, KeyCode::Alpha7};
// Weapon numbers count from 1, one for each key above: key 5 gives number 8, which ChangeArms
// turns into ArmsArray[7].
constexpr int kArmsKeyIndex[] = {1, 2, 3, 4, 8, 12, 16};

}  // namespace

void GM::Awake() {
    // Builds without developer tools have no debug panel.
    if constexpr (!kDevTools) {
        if (panel) Destroy(panel.get());
        // Clearing the reference at once makes the panel count as hidden in UpdateCursor, which
        // runs in these builds too.
        panel = nullptr;
    }
}

// The label itself holds the level picked for a jump, so enabling the object again drops a pick
// that was not confirmed.
void GM::OnEnable() { SetLabel(levelText, Concat("Level ", Progress::Level())); }

void GM::Start() { ApplyStoredCameraSettings(); }

void GM::ApplyStoredCameraSettings() {
    int level = Progress::Level();
    size_t levels = G::dc.gd ? G::dc.gd->levels.size() : 0;
    if (levelSlider) {
        // The slider holds a share of the level count: level 5 of 20 sits at 0.25, and AddLevel
        // turns 0.25 back into 5. With no levels loaded it rests at 0 and the division is skipped.
        levelSlider->SetValueWithoutNotify(levels > 0 ? static_cast<float>(level) / static_cast<float>(levels) : 0);
        // The listener goes through a Ref and tests it on each call, as the slider may still fire
        // once this component is gone.
        Ref<GM> self = this;
        levelSlider->onValueChanged.AddListener([self](float v) {
            if (self) self->AddLevel(v);
        });
    }
    ShowJumpLevel(level);

    // The default is only applied, not stored: until the player changes the speed, each start
    // picks 8 or 7 again by game type.
    float speed = PlayerPrefs::GetFloat(CAMERA_MOVE_SPEED, IsPC() ? 8.0f : 7.0f);
    // Speed 15 of 30 puts the slider at 0.5. Setting it without notifying keeps this start-up step
    // from running change handlers, which would write the preference.
    if (cameraMoveSlider) cameraMoveSlider->SetValueWithoutNotify(speed / MAX_CAMERA_MOVE_SPEED);
    SetLabel(cameraMoveText, "相机灵敏度：" + Str(speed));
    if (CameraFollow* follow = Follow()) follow->moveXSpeed = follow->moveYSpeed = speed;
    if (cameraMoveSlider) {
        Ref<GM> self = this;
        cameraMoveSlider->onValueChanged.AddListener([self](float v) {
            if (self) self->ChangeCameraMoveSpeed(v);
        });
    }

    int view = PlayerPrefs::GetInt(CAMERA_VIEW, 80);
    SetLabel(cameraView, Str(view));
    if (Camera* camera = PlayCamera()) camera->fieldOfView = static_cast<float>(view);

    // Until the value is first stored the label shows 4 while the camera uses 2.
    SetLabel(cameraPCMoveText, Str(PlayerPrefs::GetFloat(CAMERA_MOVE_SPEED_PC, 4)));
    if (CameraFollow* follow = Follow()) follow->moveSpeedPC = PlayerPrefs::GetFloat(CAMERA_MOVE_SPEED_PC, 2);

    if (IsPC()) {
        // This needs the level's player to be set already, since SetMoveType does nothing without
        // one.
        Rocker();
        for (const Ref<GameObject>& button : armsUI)
            if (button) button->SetActive(false);
    }
}

void GM::Update() {
    if constexpr (kDevTools) {
        // The bound must match the length of both key tables.
        for (int k = 0; k < 7; ++k)
            if (Input::GetKeyDown(kArmsKeys[k])) ChangeArms(kArmsKeyIndex[k]);
        if (Input::GetKeyDown(KeyCode::Escape) && panel) panel->SetActive(!panel->activeSelf());
    }
    // Comes after the Escape check, so opening the panel frees the cursor in the same frame.
    UpdateCursor();
}

void GM::UpdateCursor() {
    PlayLevel* gm = Gm();
    bool panelShown = panel && panel->activeSelf();
    bool playing = gm && gm->gp != GamePhase::GameOver && gm->gp != GamePhase::Prepare;
    if (!panelShown && playing) {
        // Outside PC play the lock state is left as it is while a level runs; an open panel, a
        // missing level, Prepare and GameOver all release it.
        if (IsPC()) Cursor::SetLockState(CursorLockMode::Locked);
    } else {
        Cursor::SetLockState(CursorLockMode::None);
    }
}

void GM::ShowJumpLevel(int level) {
    SetLabel(levelText, Concat("Level ", level));
    SetLabel(levelText2, Concat("前往Level ", level));
}

int GM::LevelInLabel() const {
    if (!levelText) return 0;
    const std::string& text = levelText->text;
    // Reads the number after the first space: "Level 12" gives 12. A text without a space, or no
    // label at all, gives 0, and the callers raise that to at least 1. Changing the label's
    // wording in ShowJumpLevel or OnEnable must keep this shape.
    size_t space = text.find(' ');
    int n = 0;
    if (space != std::string::npos) ParseInt(text.substr(space + 1), n);
    return n;
}

void GM::AddLevel(float value) {
    size_t levels = G::dc.gd ? G::dc.gd->levels.size() : 0;
    // The fraction is cut off: 50 levels at 0.33 give 16. The far left gives 0, as does missing
    // game data, and both become level 1.
    int n = static_cast<int>(static_cast<float>(levels) * value);
    ShowJumpLevel(std::max(n, 1));
}

void GM::AddLevelButton() { ShowJumpLevel(LevelInLabel() + 1); }

void GM::ReduceLevelButton() { ShowJumpLevel(std::max(LevelInLabel() - 1, 1)); }

void GM::DetermineLevelButton() {
    // The target level is recorded before the reload, so the reload starts with the progress
    // already changed.
    Progress::JumpToLevel(std::max(LevelInLabel(), 1));
    if (PlayLevel* gm = Gm()) gm->ReloadLevel();
}

void GM::ChangeArms(int index) {
    PlayLevel* gm = Gm();
    Player* player = gm ? gm->player.get() : nullptr;
    if (!player) return;
    int i = index - 1;
    // Checked before anything is switched off, so a number outside the array or an empty slot
    // leaves the current weapon in hand. Number 0 becomes index -1 and ends in the warning too.
    Arms* next = i >= 0 && i < static_cast<int>(player->ArmsArray.size()) ? player->ArmsArray[i].get() : nullptr;
    if (!next) {
        Debug::LogWarning(Concat("GM: no weapon number ", index, " in the player's weapon array"));
        return;
    }
    // The old weapon is hidden before the new one is shown. When both are the same weapon it ends
    // up visible; the other order would leave it hidden.
    if (Arms* current = player->arms()) {
        if (current->modle) current->modle->SetActive(false);
        current->gameObject()->SetActive(false);
    }
    // The array position is used directly as the weapon type, so the order of ArmsArray must match
    // the ArmsType values.
    player->armsType = static_cast<ArmsType>(i);
    next->gameObject()->SetActive(true);
    if (next->modle) next->modle->SetActive(true);
    player->SetArms(next);
    // The hand keeps its own reference to the weapon, so it has to change together with the
    // player's.
    if (player->hand) player->hand->arms = next;
}

void GM::Rocker() { SetMoveType(MoveType::Rocker); }

void GM::Click() { SetMoveType(MoveType::Click); }

void GM::SetMoveType(MoveType type) {
    PlayLevel* gm = Gm();
    Player* player = gm ? gm->player.get() : nullptr;
    if (!player) return;
    if (player->collimator) player->collimator->SetActive(type == MoveType::Rocker);
    player->moveType = type;
}

// Slider and step buttons both end here. The value is stored even with no camera present, and
// Start applies it the next time.
void GM::SetCameraMoveSpeed(float speed) {
    SetLabel(cameraMoveText, "相机灵敏度：" + Str(speed));
    PlayerPrefs::SetFloat(CAMERA_MOVE_SPEED, speed);
    if (CameraFollow* follow = Follow()) follow->moveXSpeed = follow->moveYSpeed = speed;
}

void GM::ChangeCameraMoveSpeed(float value) { SetCameraMoveSpeed(value * MAX_CAMERA_MOVE_SPEED); }

void GM::AddCameraMoveSpeed() {
    if (!cameraMoveSlider) return;
    // The current speed comes from the slider, not from the label, whose number follows other
    // text. From 0.5 the step goes 15 to 15.1; from the top it reaches 30.1, which the clamp below
    // brings back to 30.
    float x = cameraMoveSlider->value() * MAX_CAMERA_MOVE_SPEED + 0.1f;
    cameraMoveSlider->SetValue(x / MAX_CAMERA_MOVE_SPEED);
    SetCameraMoveSpeed(std::clamp(x, 0.0f, MAX_CAMERA_MOVE_SPEED));
}

void GM::ReduceCameraMoveSpeed() {
    if (!cameraMoveSlider) return;
    float x = std::clamp(cameraMoveSlider->value() * MAX_CAMERA_MOVE_SPEED - 0.1f, 0.0f, MAX_CAMERA_MOVE_SPEED);
    cameraMoveSlider->SetValue(x / MAX_CAMERA_MOVE_SPEED);
    SetCameraMoveSpeed(x);
}

void GM::CameraNoMove() {
    if (CameraFollow* follow = Follow()) follow->isFollow = false;
}

void GM::SetCameraView(int view) {
    SetLabel(cameraView, Str(view));
    PlayerPrefs::SetInt(CAMERA_VIEW, view);
    if (Camera* camera = PlayCamera()) camera->fieldOfView = static_cast<float>(view);
}

// Steps from the number on the label, so "80" becomes 81; the label must hold a bare number.
void GM::AddCameraView() { SetCameraView(static_cast<int>(NumberIn(cameraView)) + 1); }

// The view stops at 1, so it can't reach zero or turn negative.
void GM::ReduceCameraView() { SetCameraView(std::max(static_cast<int>(NumberIn(cameraView)) - 1, 1)); }

void GM::SetCameraPCSpeed(float speed) {
    // The next step starts from this text, so rounding it to one decimal keeps small float errors
    // from adding up over many presses.
    SetLabel(cameraPCMoveText, FormatOneDecimal(speed));
    PlayerPrefs::SetFloat(CAMERA_MOVE_SPEED_PC, speed);
    if (CameraFollow* follow = Follow()) follow->moveSpeedPC = speed;
}

void GM::AddCameraPCSpeed() { SetCameraPCSpeed(NumberIn(cameraPCMoveText) + 0.1f); }

void GM::ReduceCameraPCSpeed() { SetCameraPCSpeed(NumberIn(cameraPCMoveText) - 0.1f); }

}  // namespace sk
