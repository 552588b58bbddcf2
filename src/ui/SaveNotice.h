#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sk {

class Text;
class Transform;

// The HUD's one line while progress cannot be saved; gone after the next save that lands.
class SaveNotice : public Behaviour {
public:
    // Adds the line along the top of `hud`.
    static SaveNotice* AddTo(Transform* hud);
    void Update() override;

private:
    Ref<Text> line_;
};

}  // namespace sk
