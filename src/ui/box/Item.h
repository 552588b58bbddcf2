#pragma once
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sk {

class Button;
class Image;
class Sprite;
struct UnlockData;

// One slot of a paged item box; subclasses decide what a record looks like, when it counts as
// unlocked and what selecting it does.
class Item : public Behaviour {
public:
    Ref<Image> bg;
    Ref<Image> goodsImage;
    Ref<Button> unlockButton;
    std::shared_ptr<Sprite> unlockBgSprite;
    std::shared_ptr<Sprite> selectedBgSprite;
    bool isUnlock = false;

    void Start() override { StartItem(); }

    virtual void InitData(UnlockData* type) {}
    virtual void Unlock();
    virtual void Selected() {}
    virtual void CancelSelected();
    virtual bool Check(const std::string& name) const { return false; }
    virtual void Ad() {}

protected:
    // A tap on the slot selects it.
    void StartItem();
    // The level label: the first text under the slot.
    void SetLevelLabel(int level, bool shown);
};

}  // namespace sk
