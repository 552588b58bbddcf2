#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sk {

class GameObject;

// Offers the pending reward level for a rewarded advertisement.
class RewardPanel : public Behaviour {
public:
    Ref<GameObject> panel;

    void Start() override;
    void ShowPanel();
    void HidePanel();
    void Ad();
    // The way on without an advertisement: the ordinary level of this number.
    void Decline();
};

}  // namespace sk
