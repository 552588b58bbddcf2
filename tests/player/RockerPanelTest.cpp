// The joystick ring shows under a finger and never outlasts it, however the touch ended.
#include "player/RockerPanel.h"

#include "level/HuntLevelFixture.h"
#include "ui/PlayUI.h"

namespace sk::test {
namespace {

using RockerPanelTest = HuntLevelFixture;

TEST_F(RockerPanelTest, TheRingHidesOnceNoFingerIsDown) {
    UseRegion(FloorRegion(1));
    GameManager* gm = StartSearch();
    ASSERT_NE(gm, nullptr);
    RockerPanel* rocker = gm->playUI ? gm->playUI->rockerPanel.get() : nullptr;
    ASSERT_NE(rocker, nullptr);
    ASSERT_NE(rocker->panel, nullptr);
    Vector2 finger(Screen::width() * 0.5f, Screen::height() * 0.3f);
    input->TouchBegin(0, finger);
    Step();
    EXPECT_TRUE(rocker->panel->activeSelf()) << "under the finger";
    input->TouchMove(0, finger + Vector2(30, 0));
    Step();
    EXPECT_TRUE(rocker->panel->activeSelf());
    input->TouchEnd(0);
    Step();
    EXPECT_FALSE(rocker->panel->activeSelf()) << "lifted";
    // Shown by a path that never sees the lift (a weapon's own hold): gone by the frame's end.
    rocker->ShowRocker();
    Step();
    EXPECT_FALSE(rocker->panel->activeSelf());
}

}  // namespace
}  // namespace sk::test
