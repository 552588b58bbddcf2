#pragma once
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sk {

class GameObject;
class Image;
class Sprite;

// Swaps a marker to its colour-blind-safe look while the player's setting asks for it: one of two
// child objects (a 3D marker's shapes), or the sprite of the image on this object (the
// off-screen indicator). The safe look differs in shape as well as colour.
class ColorBlindLook : public Behaviour {
public:
    Ref<GameObject> standard;
    Ref<GameObject> safe;
    std::shared_ptr<Sprite> standardSprite;
    std::shared_ptr<Sprite> safeSprite;

    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }
    void Refresh();

private:
    int shown_ = -1;
};

}  // namespace sk
