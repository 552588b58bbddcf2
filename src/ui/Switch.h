#pragma once
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sk {

class Image;
class Sprite;

// An on/off widget: flips its look on every toggle.
class Switch : public Behaviour {
public:
    std::shared_ptr<Sprite> spOn;
    std::shared_ptr<Sprite> spOff;
    bool IsOn = true;
    Ref<Image> img;  // the image on the same object, found on creation

    void Awake() override;
    void Toggle();
};

}  // namespace sk
