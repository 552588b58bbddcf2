#pragma once
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sk {

class Button;
class GameObject;
class Sprite;

// The strip of page markers of a paged item box; its first child is the marker template.
class PageSign : public Behaviour {
public:
    std::shared_ptr<Sprite> bgSprite;
    std::shared_ptr<Sprite> seletctedSprite;
    std::vector<Ref<Button>> buttons;

    void Awake() override { InitButtonOnClick(); }

    void InitButtonOnClick();
    GameObject* AddPageSign();
    void ChangeImage(int index);
};

}  // namespace sk
