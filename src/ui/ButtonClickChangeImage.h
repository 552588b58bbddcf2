#pragma once
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sk {

class Image;
class Sprite;

// Gives a button a pressed look: sprite swap, an animation pop, moving to the front.
class ButtonClickChangeImage : public Behaviour {
public:
    Ref<Image> image;  // the image on the same object, found on the first frame
    std::shared_ptr<Sprite> initialImageSprite;
    std::shared_ptr<Sprite> clickImageSprite;

    void Start() override;
    void ButtonClick();
    void ButtonDown();
    void ButtonUp();

    // Delayed sibling moves of ButtonDown / ButtonUp.
    void MoveToFront();
    void MoveToSecondPlace();

private:
    void PlayPressAnimation();
};

}  // namespace sk
