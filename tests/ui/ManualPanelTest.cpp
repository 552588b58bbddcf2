// The creature manual: locked and unlocked entries, and the model camera's two placements.
#include "ui/ManualPanel.h"

#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "ui/ItemManual.h"
#include "ui/PanelsFixture.h"
#include "ui/box/BoxMask.h"
#include "ui/box/Page.h"
#include "ui/box/UIBox.h"

namespace sk::test {
namespace {

class ManualPanelTest : public PanelsFixture {
protected:
    // Looked up afresh on each call; it needs a running play scene, because it goes through
    // GameManager::instance.
    Transform* ModelViewCamera() {
        return GameManager::instance->modleCamera->GetComponentInChildren<Camera>(true)->transform();
    }
    // Counts from 0 on the first page of the first box, so Entry(0) is unlock record 101 and
    // Entry(2) is 103. Call it only after Play has set hud.
    ItemManual* Entry(int i) {
        UIBox* box = hud->manualPanel->boxMask->Boxs[0].get();
        return box->pages[0]->transform()->GetChild(i)->GetComponent<ItemManual>();
    }
};

TEST_F(ManualPanelTest, ALockedFirstEntryIsNotSelectedButTheCameraLooksDown) {
    // Three entries are the fewest that include an open one: the first two have orders 1 and 2,
    // and the third gets order 0. Saved level 2 keeps entry 101 locked.
    ASSERT_NE(Play(2, PanelConfig(3)), nullptr);  // entry 101 unlocks at level 4
    ItemManual* first = Entry(0);
    EXPECT_FALSE(first->isUnlock);
    hud->ShowManualPanel();
    Step();
    EXPECT_FALSE(GameManager::instance->modleCamera->activeSelf());  // no model asked for
    EXPECT_NE(first->bg->sprite, first->selectedBgSprite);
    Vector3 p = ModelViewCamera()->localPosition();
    EXPECT_FLOAT_EQ(p.y, 1);
    EXPECT_FLOAT_EQ(p.z, -2);
    EXPECT_NEAR(ModelViewCamera()->localEulerAngles().x, 30, 1e-3f);

    ItemManual* open = Entry(2);  // order 0: unlocked from the start
    EXPECT_TRUE(open->isUnlock);
    EXPECT_EQ(open->goodsImage->sprite->name, "WormSprites/icon_spider");
    open->unlockButton->Press();
    // No frame is stepped after the press, so the model and the selection mark must change within
    // the click itself.
    EXPECT_TRUE(GameManager::instance->modleCamera->activeSelf());
    EXPECT_EQ(open->bg->sprite, open->selectedBgSprite);

    hud->manualPanel->HidePanel();
    EXPECT_FALSE(GameManager::instance->modleCamera->activeSelf());
    // Hiding the panel must undo the tilted view: the height goes from 1 back to 0 and the pitch
    // from 30 to 0, while the depth stays at -2.
    p = ModelViewCamera()->localPosition();
    EXPECT_FLOAT_EQ(p.y, 0);
    EXPECT_FLOAT_EQ(p.z, -2);
    EXPECT_NEAR(ModelViewCamera()->localEulerAngles().x, 0, 1e-3f);
}

}  // namespace
}  // namespace sk::test
