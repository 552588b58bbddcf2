// The level progress bar of segment [1, 5]: one sign per level, a large one with the icon of
// the entry that unlocks at the end of its level.
#include "ui/ProgressPanel.h"

#include <algorithm>

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "ui/PanelsFixture.h"

namespace sk::test {
namespace {

class ProgressPanelTest : public PanelsFixture {
protected:
    // The signs the bar added after its two templates, in order.
    std::vector<GameObject*> Signs(const ProgressPanel& bar) {
        // Children 0 and 1 of the row are the small and large templates, so the copies start at 2.
        // This holds as long as new signs are appended behind them.
        std::vector<GameObject*> out;
        Transform* row = bar.levelSign->transform()->parent();
        for (int i = 2; i < row->childCount(); ++i) out.push_back(row->GetChild(i)->gameObject());
        return out;
    }
    // Gives an empty string for a missing image or sprite, so a wrong sign fails the comparison
    // instead of crashing the test.
    static std::string SpriteOf(GameObject* g) {
        auto* image = g->GetComponent<Image>();
        return image && image->sprite ? image->sprite->name : "";
    }
};

TEST_F(ProgressPanelTest, EachLevelOfTheSegmentGetsOneSign) {
    // Entry 101 unlocks when the player reaches level 4: its large sign stands at level 3.
    ASSERT_NE(Play(2), nullptr);
    ProgressPanel* bar = hud->progressPanel.get();
    ASSERT_TRUE(bar->panel->activeSelf());
    std::vector<GameObject*> signs = Signs(*bar);
    ASSERT_EQ(signs.size(), 5u);
    // Sign i stands for level i + 1. At saved level 2, sign 0 is done, sign 1 is current and signs
    // 2 to 4 lie ahead.
    EXPECT_EQ(SpriteOf(signs[0]), "UISprites/sign_done");
    EXPECT_EQ(SpriteOf(signs[1]), "UISprites/sign_current");
    // The name tells which of the two templates the sign was copied from.
    EXPECT_EQ(signs[2]->name(), bar->levelBigSign->name());
    EXPECT_EQ(SpriteOf(signs[2]), "UISprites/sign_big_todo");  // the template's look
    // The large sign's first child is its badge and the icon is the badge's first child, hence the
    // two steps down.
    Transform* icon = signs[2]->transform()->GetChild(0)->GetChild(0);
    EXPECT_EQ(SpriteOf(icon->gameObject()), "wormSprites/icon_spider");
    EXPECT_EQ(SpriteOf(signs[3]), "UISprites/sign_todo");
    EXPECT_EQ(SpriteOf(signs[4]), "UISprites/sign_todo");
    for (GameObject* s : signs) EXPECT_TRUE(s->activeSelf());
    EXPECT_EQ(SpriteOf(bar->nowSceneImage->gameObject()), "wormSprites/scene_bedroom");
    EXPECT_EQ(SpriteOf(bar->nextSceneImage->gameObject()), "wormSprites/scene_kitchen");

    EXPECT_FLOAT_EQ(bar->box->sizeDelta().x, 46 + 156);  // the template's width, widened by 4 x 34 + 20
}

TEST_F(ProgressPanelTest, APassedUnlockShowsItsBadge) {
    // At level 5 the unlock at level 4 has passed, so both the large sign and its badge must show
    // the done sprite. Level 5 is also the last of the segment, so the current mark stands on sign
    // 4.
    ASSERT_NE(Play(5), nullptr);
    std::vector<GameObject*> signs = Signs(*hud->progressPanel);
    ASSERT_EQ(signs.size(), 5u);
    EXPECT_EQ(SpriteOf(signs[2]), "UISprites/sign_big_done");
    EXPECT_EQ(SpriteOf(signs[2]->transform()->GetChild(0)->gameObject()), "UISprites/sign_big_done");
    EXPECT_EQ(SpriteOf(signs[4]), "UISprites/sign_current");
}

TEST_F(ProgressPanelTest, ALevelOutsideEverySegmentOrABadSegmentHidesTheBar) {
    // Level 6 lies past the end of the only segment, which is a normal state and logs a plain
    // line. In the second case level 2 is inside the segment, but scene 9 has no record, which is
    // logged as an error. The bar must be hidden both times.
    struct Case {
        int level;
        std::string segments;
        std::string line;
        bool error;
    } cases[] = {
        {6, R"([{"id": 1, "startLevel": 1, "endLevel": 5, "sceneId": [1, 2]}])", "解锁完毕", false},
        {2, R"([{"id": 1, "startLevel": 1, "endLevel": 5, "sceneId": [1, 9]}])", "levelProcesseDatas表的相关配置有误", true},
    };
    for (const Case& c : cases) {
        std::string config = PanelConfig();
        std::string from = R"([{"id": 1, "startLevel": 1, "endLevel": 5, "sceneId": [1, 2]}])";
        // The text must match PanelConfig's output character for character: if find misses it,
        // replace throws std::out_of_range. The first case puts the same segment back, so only its
        // level differs.
        config.replace(config.find(from), from.size(), c.segments);
        // The capture must begin before Play, because the bar writes its line while the scene
        // starts.
        Debug::Capture log;
        ASSERT_NE(Play(c.level, config), nullptr);
        EXPECT_FALSE(hud->progressPanel->panel->activeSelf()) << c.line;
        const std::vector<std::string>& lines = c.error ? log.errors() : log.lines();
        // The line may stand anywhere in the log, but it must match as a whole.
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << c.line;
    }
}

}  // namespace
}  // namespace sk::test
