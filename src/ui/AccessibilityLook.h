#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sk {

class Text;

// On the interface canvas: applies the player's comfort settings when the scene starts and
// whenever the settings panel changes one (larger interface text, haptic strength, outlines).
class AccessibilityLook : public Behaviour {
public:
    void Start() override;
    void Refresh();

private:
    struct Sized {
        Ref<Text> text;
        int baseSize;
    };
    std::vector<Sized> texts_;
};

}  // namespace sk
