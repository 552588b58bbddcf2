#include "ui/ManualPanel.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

namespace sk {

SK_COMPONENT(ManualPanel, Behaviour) {
    r.Method("ShowPanel", &ManualPanel::ShowPanel);
    r.Method("HidePanel", &ManualPanel::HidePanel);
}

void ManualPanel::ShowPanel() { gameObject()->SetActive(true); }

void ManualPanel::HidePanel() { gameObject()->SetActive(false); }

void ManualPanel::InitManual(std::vector<UnlockData*>, int) {}

}  // namespace sk
