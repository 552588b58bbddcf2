#include "ui/ProgressPanel.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

namespace sk {

SK_COMPONENT(ProgressPanel, Behaviour) {
    r.Method("ShowPanel", &ProgressPanel::ShowPanel);
    r.Method("HidePanel", &ProgressPanel::HidePanel);
}

void ProgressPanel::ShowPanel() { gameObject()->SetActive(true); }

void ProgressPanel::HidePanel() { gameObject()->SetActive(false); }

}  // namespace sk
