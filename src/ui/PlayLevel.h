#pragma once
#include <string>

#include "hunt/Hunt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace sk {

class PlayUI;
class Transform;

// The level being played as the panels see it: the hunt, the objects of the play scene they
// touch, and the level's actions their buttons take. The level controller implements it, so the
// panels call the level without knowing it.
class PlayLevel : public Hunt {
public:
    // The level being played; empty outside the play scene.
    static inline Ref<PlayLevel> current;

    Ref<PlayUI> playUI;
    Ref<GameObject> spider;  // the current target; the scene gives a placeholder
    Ref<GameObject> dangerouslmage;  // the off-screen indicator
    Ref<GameObject> modleCamera;     // the model display

    virtual void GameStartClick() = 0;
    virtual void NextLevel() = 0;
    virtual void ReloadLevel() = 0;
    virtual void ShowSettings() = 0;
    virtual void GoToShopScene() = 0;
    virtual void ShowResult() = 0;
    virtual void AddMoney(int amount) = 0;
    virtual void FlyCoins(int amount, int count, Vector3 startPos) = 0;
    // Asks for a rewarded advertisement; false when none can play.
    virtual bool PlayReward(std::string type, int level) = 0;
    // Shows "ModelPrefab/" + the name in the model display.
    virtual void OpenModle(std::string modelNmae) = 0;
    // This scene plays a reward level (decided at its start; its payout marks it done).
    virtual bool playsRewardLevel() const = 0;

    // A copy of "ModelPrefab/" + name in the model display's holder, in place of the one shown.
    static GameObject* PlaceModel(Transform* holder, const std::string& modelName);
    // Scales a shown model to MODEL_VIEW_SIZE (the holder's units) and centres it on the holder.
    static void FitModel(GameObject& model, Transform& holder);
    static constexpr float MODEL_VIEW_SIZE = 0.8f;
};

}  // namespace sk
