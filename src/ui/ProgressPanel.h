#pragma once
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sk {

class GameObject;
class Image;
class RectTransform;
class Sprite;

// The level progress bar: one sign per level of the segment, large signs with the icons of the
// unlocks that fall into it, and the icons of the current and the next room.
class ProgressPanel : public Behaviour {
public:
    Ref<GameObject> panel;
    Ref<GameObject> levelSign;     // template (inactive) of one level's sign
    Ref<GameObject> levelBigSign;  // template of a level with an unlock: child 0 the badge, its child 0 the icon
    Ref<Image> nowSceneImage;
    Ref<Image> nextSceneImage;
    std::shared_ptr<Sprite> completeSprite, completeBigSprite;
    std::shared_ptr<Sprite> currentSpirte, currentBigSpirte;
    std::shared_ptr<Sprite> incompleteSpirte, incompleteBigSprite;
    std::shared_ptr<Sprite> unlockSmallSpirte;
    Ref<RectTransform> box;

    void ShowPanel();
    void HidePanel();
    void InitProgressPanel(int level);

    static constexpr float SIGN_PITCH = 34;
    static constexpr float BOX_PADDING = 20;

private:
    // Steps 2 to 5; false (with the cause logged) on a configuration error.
    bool Build(int level, const struct LevelProcessData& seg);
};

}  // namespace sk
