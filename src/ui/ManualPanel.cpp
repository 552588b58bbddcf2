#include "ui/ManualPanel.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/render/Camera.h"
#include "ui/box/BoxMask.h"
#include "ui/box/UIBox.h"
#include "ui/PlayLevel.h"

namespace sk {

SK_COMPONENT(ManualPanel, Behaviour) {
    r.Field("panel", &ManualPanel::panel);
    r.Field("returnButton", &ManualPanel::returnButton);
    r.Field("boxMask", &ManualPanel::boxMask);
    r.Method("ShowPanel", &ManualPanel::ShowPanel);
    r.Method("HidePanel", &ManualPanel::HidePanel);
}

namespace {

// The camera of the level controller's model view.
Transform* ModelViewCamera() {
    PlayLevel* gm = PlayLevel::current.get();
    Camera* camera = gm && gm->modleCamera ? gm->modleCamera->GetComponentInChildren<Camera>(true) : nullptr;
    return camera ? camera->transform() : nullptr;
}

// Placements are relative to the model display, which stands away from the rooms.
void PlaceModelViewCamera(Vector3 position, Vector3 localEuler) {
    if (Transform* t = ModelViewCamera()) {
        t->SetLocalPosition(position);
        t->SetLocalEulerAngles(localEuler);
    }
}

}  // namespace

void ManualPanel::InitManual(std::vector<UnlockData*> data, int index) {
    if (boxMask) boxMask->InitBox(data, index);
}

void ManualPanel::ShowPanel() {
    gameObject()->SetActive(true);
    if (panel) panel->SetActive(true);
    if (returnButton) returnButton->SetActive(true);
    // Boxs may be empty or hold a null first element, so both are tested before the first entry is
    // chosen.
    if (boxMask && !boxMask->Boxs.empty() && boxMask->Boxs[0]) boxMask->Boxs[0]->ChoiceFirst();
    PlaceModelViewCamera(CREATURE_VIEW_POSITION, CREATURE_VIEW_EULER);
}

void ManualPanel::HidePanel() {
    if (panel) panel->SetActive(false);
    if (returnButton) returnButton->SetActive(false);
    PlayLevel* gm = PlayLevel::current.get();
    if (gm && gm->modleCamera) gm->modleCamera->SetActive(false);
    PlaceModelViewCamera(WEAPON_VIEW_POSITION, Vector3::zero);
}

}  // namespace sk
