#include "ui/ProgressPanel.h"

#include <cmath>
#include <vector>

#include "data/G.h"
#include "data/GameData.h"
#include "data/UnlockManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/io/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "ui/PlayLevel.h"

namespace sk {

SK_COMPONENT(ProgressPanel, Behaviour) {
    r.Field("panel", &ProgressPanel::panel);
    r.Field("levelSign", &ProgressPanel::levelSign);
    r.Field("levelBigSign", &ProgressPanel::levelBigSign);
    r.Field("nowSceneImage", &ProgressPanel::nowSceneImage);
    r.Field("nextSceneImage", &ProgressPanel::nextSceneImage);
    r.Field("completeSprite", &ProgressPanel::completeSprite);
    r.Field("completeBigSprite", &ProgressPanel::completeBigSprite);
    r.Field("currentSpirte", &ProgressPanel::currentSpirte);
    r.Field("currentBigSpirte", &ProgressPanel::currentBigSpirte);
    r.Field("incompleteSpirte", &ProgressPanel::incompleteSpirte);
    r.Field("incompleteBigSprite", &ProgressPanel::incompleteBigSprite);
    r.Field("unlockSmallSpirte", &ProgressPanel::unlockSmallSpirte);
    r.Field("box", &ProgressPanel::box);
    r.Method("ShowPanel", &ProgressPanel::ShowPanel);
    r.Method("HidePanel", &ProgressPanel::HidePanel);
}

namespace {

constexpr const char* CONFIG_ERROR = "levelProcesseDatas表的相关配置有误";

std::shared_ptr<Sprite> Icon(const std::string& name) {
    return name.empty() ? nullptr : Resources::Load<Sprite>("wormSprites/" + name);
}

Image* FirstImage(Transform* t) { return t ? t->gameObject()->GetComponentInChildren<Image>(true) : nullptr; }

// Unlock signs on neighbouring levels stand closer than their badges are wide: the badges
// take turns above and below the bar.
void PlaceBadge(Transform* badge, bool above) {
    auto* rt = badge ? badge->gameObject()->GetComponent<RectTransform>() : nullptr;
    if (!rt) return;
    float lift = std::abs(rt->anchoredPosition().y);
    rt->SetAnchorMin(Vector2(0.5f, above ? 1.0f : 0.0f));
    rt->SetAnchorMax(Vector2(0.5f, above ? 1.0f : 0.0f));
    rt->SetAnchoredPosition(Vector2(0, above ? lift : -lift));
}

// The copy goes behind its siblings, so signs stand in the order in which they are made. A copy of
// an inactive template is inactive too, which is why Build activates each one after setting its
// sprites.
GameObject* CopyTemplate(GameObject* original) {
    GameObject* copy = Instantiate(original, original->transform()->parent());
    copy->transform()->SetAsLastSibling();
    return copy;
}

}  // namespace

void ProgressPanel::ShowPanel() {
    gameObject()->SetActive(true);
    if (panel) panel->SetActive(true);
    if (PlayLevel::current) InitProgressPanel(PlayLevel::current->curLevel);
}

void ProgressPanel::HidePanel() {
    if (panel) panel->SetActive(false);
}

void ProgressPanel::InitProgressPanel(int level) {
    const LevelProcessData* seg = G::dc.gd->GetLevelProgress(level);
    // Finding no segment is a normal outcome, logged as plain information; only a failed Build is
    // logged as an error.
    if (!seg) {
        Debug::Log("解锁完毕");
        return HidePanel();
    }
    if (!Build(level, *seg)) {
        Debug::LogError(CONFIG_ERROR);
        HidePanel();
    }
}

bool ProgressPanel::Build(int level, const LevelProcessData& seg) {
    const GameData& gd = *G::dc.gd;
    if (seg.sceneId.size() < 2 || !levelSign || !levelBigSign) return false;
    const SceneData* now = gd.sceneDatasDict.Find(seg.sceneId[0]);
    const SceneData* next = gd.sceneDatasDict.Find(seg.sceneId[1]);
    if (!now || !next) return false;
    auto nowIcon = Icon(now->iconName), nextIcon = Icon(next->iconName);
    if (!nowIcon || !nextIcon) return false;
    if (nowSceneImage) nowSceneImage->sprite = nowIcon;
    if (nextSceneImage) nextSceneImage->sprite = nextIcon;

    // An entry's sign stands at the level at whose end it unlocks.
    std::vector<const UnlockData*> marks;
    for (const UnlockData* entry : gd.unlockDataList) {
        if (entry->level - 1 > seg.endLevel) break;
        if (entry->level - 1 >= seg.startLevel) marks.push_back(entry);
    }
    if (box)
        box->SetSizeDelta(box->sizeDelta() +
                          Vector2(static_cast<float>(seg.endLevel - seg.startLevel) * SIGN_PITCH + BOX_PADDING, 0));

    int i = seg.startLevel;
    bool lastBig = false, lastAbove = false;
    while (i <= seg.endLevel) {
        for (const UnlockData* m : marks) {
            if (m->level - 1 != i) continue;
            auto icon = Icon(UnlockManager::GetUnlockDataIconName(m->id));
            if (!icon) return false;
            GameObject* sign = CopyTemplate(levelBigSign.get());
            Transform* badge = sign->transform()->childCount() > 0 ? sign->transform()->GetChild(0) : nullptr;
            Transform* iconHolder = badge && badge->childCount() > 0 ? badge->GetChild(0) : nullptr;
            if (!iconHolder) return false;
            bool above = !(lastBig && lastAbove);
            PlaceBadge(badge, above);
            lastBig = true;
            lastAbove = above;
            Image* image = sign->GetComponent<Image>();
            if (image && i < level) {
                image->sprite = completeBigSprite;
                if (Image* badgeImage = FirstImage(badge)) badgeImage->sprite = unlockSmallSpirte;
            } else if (image && i == level) {
                image->sprite = currentBigSpirte;
            }
            if (Image* iconImage = FirstImage(iconHolder)) iconImage->sprite = icon;
            sign->SetActive(true);
            ++i;
        }
        if (i > seg.endLevel) break;
        lastBig = false;
        GameObject* sign = CopyTemplate(levelSign.get());
        if (Image* image = sign->GetComponent<Image>()) {
            if (i < level) image->sprite = completeSprite;
            else if (i == level) image->sprite = currentSpirte;
        }
        sign->SetActive(true);
        ++i;
    }
    return true;
}

}  // namespace sk
