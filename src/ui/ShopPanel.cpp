#include "ui/ShopPanel.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

namespace sk {

SK_COMPONENT(ShopPanel, Behaviour) {
    r.Method("ShowPanel", &ShopPanel::ShowPanel);
    r.Method("HidePanel", &ShopPanel::HidePanel);
}

void ShopPanel::ShowPanel() { gameObject()->SetActive(true); }

void ShopPanel::HidePanel() { gameObject()->SetActive(false); }

void ShopPanel::TransferAimArms(UnlockData*) { ShowPanel(); }

void ShopPanel::InitShopUIBox(std::vector<UnlockData*>, int) {}

}  // namespace sk
