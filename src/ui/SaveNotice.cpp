#include "ui/SaveNotice.h"

#include "data/Messages.h"
#include "data/Progress.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace sk {

constexpr int kFontSize = 30;

SaveNotice* SaveNotice::AddTo(Transform* hud) {
    if (!hud) return nullptr;
    GameObject* holder = GameObject::Create("SaveNotice", hud);
    auto* area = holder->AddComponent<RectTransform>();
    area->SetAnchorMin(Vector2(0, 0));
    area->SetAnchorMax(Vector2(1, 1));
    area->SetSizeDelta(Vector2(0, 0));
    auto* notice = holder->AddComponent<SaveNotice>();
    GameObject* label = GameObject::Create("Line", holder->transform());
    auto* rect = label->AddComponent<RectTransform>();
    rect->SetAnchorMin(Vector2(0, 1));
    rect->SetAnchorMax(Vector2(1, 1));
    rect->SetAnchoredPosition(Vector2(0, -150));
    rect->SetSizeDelta(Vector2(0, 48));
    auto* text = label->AddComponent<Text>();
    text->fontSize = kFontSize;
    text->alignment = TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    text->SetText(Messages::SAVE_FAILING);
    label->SetActive(false);
    notice->line_ = text;
    return notice;
}

void SaveNotice::Update() {
    bool failing = Progress::SaveFailing();
    if (line_ && line_->gameObject()->activeSelf() != failing) line_->gameObject()->SetActive(failing);
}

}  // namespace sk
