#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "player/MoveType.h"

namespace sk {

class Slider;
class Text;

// The debug level and camera panel. Its first frame applies the stored camera settings in every
// build; the panel (Escape), its controls and the weapon keys exist in development builds only.
class GM : public Behaviour {
public:
    static constexpr const char* CAMERA_MOVE_SPEED = "camera_move_speed";
    static constexpr const char* CAMERA_VIEW = "camera_view";
    static constexpr const char* CAMERA_MOVE_SPEED_PC = "camera_move_speed_pc";

    Ref<GameObject> panel;
    Ref<Slider> levelSlider;
    Ref<Slider> cameraMoveSlider;
    Ref<Text> levelText;
    Ref<Text> levelText2;
    Ref<Text> cameraMoveText;
    Ref<Text> cameraView;
    Ref<Text> cameraPCMoveText;
    std::vector<Ref<GameObject>> armsUI;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void AddLevel(float value);
    void AddLevelButton();
    void ReduceLevelButton();
    void DetermineLevelButton();
    void ChangeArms(int index);
    void Rocker();
    void Click();
    void ChangeCameraMoveSpeed(float value);
    void AddCameraMoveSpeed();
    void ReduceCameraMoveSpeed();
    void CameraNoMove();
    void AddCameraView();
    void ReduceCameraView();
    void AddCameraPCSpeed();
    void ReduceCameraPCSpeed();

    static constexpr float MAX_CAMERA_MOVE_SPEED = 30;

private:
    void ApplyStoredCameraSettings();
    void ShowJumpLevel(int level);
    int LevelInLabel() const;
    // The control scheme; the crosshair shows with the rocker only.
    void SetMoveType(MoveType type);
    void SetCameraMoveSpeed(float speed);
    void SetCameraView(int view);
    void SetCameraPCSpeed(float speed);
    void UpdateCursor();
};

}  // namespace sk
