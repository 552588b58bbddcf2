// The warning before a loss follows the attacker's own timer: nothing until its last ten
// seconds, then the seconds left, counted down with it and standing still while the level is
// paused, one light vibration at five seconds, and "!" while it runs at the camera.
#include "ui/AttackWarning.h"

#include <cmath>
#include <string>

#include "creatures/Worm.h"
#include "hunt/GamePause.h"
#include "level/HuntLevelFixture.h"
#include "platform/services/Haptics.h"

namespace sk::test {
namespace {

using AttackWarningTest = HuntLevelFixture;

TEST_F(AttackWarningTest, CountsDownWithTheAttackerPausedAndNot) {
    UseRegion(FloorRegion(1));
    GameManager* gm = StartSearch();
    ASSERT_NE(gm, nullptr);
    auto* warning = GameObject::Find("Canvas")->GetComponentInChildren<AttackWarning>(true);
    ASSERT_NE(warning, nullptr);
    ASSERT_EQ(gm->spiders.size(), 1u);
    Worm* worm = gm->spiders[0]->GetComponentInChildren<Worm>(true);
    ASSERT_NE(worm, nullptr);
    Haptics::ClearRecorded();

    worm->attactTime = worm->endTime - 10.5f;
    Step();
    EXPECT_EQ(warning->shownText(), "") << "10.5 s left";
    int buzzes = 0;
    std::string last;
    while (worm->wormState != WormState::Attack && worm->attactTime >= 0) {
        Step();
        float left = worm->endTime - worm->attactTime;
        if (worm->attactTime < 0) break;
        std::string expected = left > AttackWarning::WARN_SECONDS ? "" : std::to_string(static_cast<int>(std::ceil(left)));
        ASSERT_EQ(warning->shownText(), expected) << left << " s left";
        if (last != warning->shownText() && warning->shownText() == "7") {
            // Paused: the attacker's clock and the countdown both stand still.
            GamePause::Hold(GamePause::Reason::Menu);
            float before = worm->attactTime;
            StepSeconds(2);
            EXPECT_EQ(worm->attactTime, before);
            EXPECT_EQ(warning->shownText(), "7");
            GamePause::Release(GamePause::Reason::Menu);
        }
        last = warning->shownText();
        buzzes = static_cast<int>(Haptics::Recorded().size());
        EXPECT_EQ(buzzes, left <= AttackWarning::BUZZ_SECONDS ? 1 : 0) << left << " s left";
    }
    Step();
    EXPECT_EQ(worm->wormState, WormState::Attack);
    EXPECT_EQ(warning->shownText(), "!");
    EXPECT_EQ(Haptics::Recorded().size(), 1u) << "one vibration for the whole warning";
}

}  // namespace
}  // namespace sk::test
