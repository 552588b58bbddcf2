#include "ui/UnlockPanel.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

namespace sk {

SK_COMPONENT(UnlockPanel, Behaviour) { r.Method("ShowPanel", &UnlockPanel::ShowPanel); }

void UnlockPanel::ShowPanel() { gameObject()->SetActive(true); }

}  // namespace sk
