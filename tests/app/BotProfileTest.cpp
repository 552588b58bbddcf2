/*
 * Drives BotProfile with made-up looks and checks what each kind of player makes of them. See
 * feeds in a time, a subject, its phase and its world and screen positions; Perceived, AimSpread
 * and AimOffset then answer from that. The human profile is late, limited in drag speed and
 * inexact, while the perfect one is immediate and exact. Seeds are fixed, so every run draws the
 * same offsets.
 */
#include "app/BotProfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/AppOptions.h"

namespace sk {
namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr float kWidth = 720.0f;

// A subject moving right across the screen at `speed` reference pixels a second, watched frame
// by frame for `seconds`; its world x is the frame's time.
void Watch(BotProfile& p, const void* subject, float seconds, float speed, float& now) {
    // The caller's clock is advanced in place, so a second call carries on where the first
    // stopped, and the last frame seen is at now - kDt. The small margin keeps rounding in the
    // summed frame times from adding an extra frame at the end.
    for (float end = now + seconds; now < end - 1e-5f; now += kDt)
        p.See(now, subject, 1, Vector3(now, 0, 0), Vector2(speed * now, 100), kWidth);
}

TEST(BotProfile, HumanActsOnWhatItSawAReactionTimeAgo) {
    BotProfile human(PlayerKind::Human, 1);
    int creature = 0, other = 0;
    float now = 0;
    Watch(human, &creature, 0.25f, 0, now);
    EXPECT_FALSE(human.Perceived()) << "nothing before 0.3 s of watching";
    Watch(human, &creature, 0.2f, 0, now);
    ASSERT_TRUE(human.Perceived());
    // World x equals the time of the look, so it shows how old the perceived look is. After 0.45 s
    // in all, the last look is at about 0.433 and the perceived one at about 0.133, give or take a
    // frame.
    EXPECT_NEAR(human.Perceived()->x, now - kDt - BotProfile::REACTION_TIME, kDt);

    // A new subject, or the same one in another phase, starts the reaction over.
    human.See(now, &other, 1, Vector3(9, 0, 0), Vector2(0, 0), kWidth);
    EXPECT_FALSE(human.Perceived());
    human.See(now + kDt, &other, 2, Vector3(9, 0, 0), Vector2(0, 0), kWidth);
    EXPECT_FALSE(human.Perceived());

    BotProfile perfect(PlayerKind::Perfect, 1);
    perfect.See(5, &creature, 1, Vector3(5, 1, 2), Vector2(0, 0), kWidth);
    ASSERT_TRUE(perfect.Perceived());
    EXPECT_EQ(perfect.Perceived()->x, 5) << "the perfect player sees at once";
}

TEST(BotProfile, HumanDragsAtMost2000ReferencePixelsASecond) {
    BotProfile human(PlayerKind::Human, 1), perfect(PlayerKind::Perfect, 1);
    // 2000 pixels a second is about 33.3 in one frame at 720 wide, well under the 120 asked for. A
    // screen of 1440 doubles it to about 66.7.
    EXPECT_NEAR(human.MaxDragStep(120, kDt, 720), 2000 * kDt, 1e-3f);
    EXPECT_NEAR(human.MaxDragStep(120, kDt, 1440), 2 * 2000 * kDt, 1e-3f) << "scaled to the screen";
    EXPECT_EQ(human.MaxDragStep(10, kDt, 720), 10) << "never beyond the bot's own step";
    EXPECT_EQ(perfect.MaxDragStep(120, kDt, 720), 120);
}

TEST(BotProfile, HumanAimSpreadIs12PixelsPlusAFractionOfOnScreenMovement) {
    int creature = 0;
    for (float speed : {0.0f, 400.0f}) {
        // A fresh profile for each speed, so movement from the previous case can't affect the
        // spread.
        BotProfile human(PlayerKind::Human, 7);
        float now = 0;
        Watch(human, &creature, 1.0f, speed, now);
        const float spread = BotProfile::AIM_SPREAD + BotProfile::AIM_MOTION_TIME * speed;
        EXPECT_NEAR(human.AimSpread(), spread, 0.5f) << "speed " << speed;
        float largest = 0, sumX = 0, sumY = 0;
        const int n = 4000;
        for (int i = 0; i < n; ++i) {
            Vector2 o = human.AimOffset(kWidth);
            largest = std::max(largest, o.magnitude());
            sumX += o.x;
            sumY += o.y;
        }
        EXPECT_LE(largest, spread + 0.5f);
        EXPECT_GE(largest, spread * 0.97f) << "the draws fill the disc";
        // For an even spread over the disc, the mean of 4000 draws strays by about 0.8% of the
        // radius on each axis, so 5% leaves ample room and still catches an aim that leans to one
        // side.
        EXPECT_NEAR(sumX / n, 0, spread * 0.05f);
        EXPECT_NEAR(sumY / n, 0, spread * 0.05f);
    }

    BotProfile a(PlayerKind::Human, 3), b(PlayerKind::Human, 3), perfect(PlayerKind::Perfect, 3);
    for (int i = 0; i < 10; ++i) {
        Vector2 x = a.AimOffset(kWidth), y = b.AimOffset(kWidth);
        EXPECT_EQ(x.x, y.x) << "one seed, one sequence";
        EXPECT_EQ(x.y, y.y);
        EXPECT_EQ(perfect.AimOffset(kWidth).magnitude(), 0);
    }
}

TEST(BotProfile, PlayerOptionIsParsed) {
    struct Case {
        const char* value;
        bool ok;
        PlayerKind kind;
    };
    for (const Case& c : {Case{"perfect", true, PlayerKind::Perfect}, Case{"human", true, PlayerKind::Human},
                          Case{"Human", false, PlayerKind::Perfect}, Case{"", false, PlayerKind::Perfect}}) {
        // The value is case-sensitive, and a refusal must name the option in its error text.
        const char* argv[] = {"skitter", "--autoplay", "--player", c.value};
        AppOptions o;
        std::string error;
        EXPECT_EQ(AppOptions::Parse(4, const_cast<char**>(argv), o, error), c.ok) << c.value;
        if (c.ok) EXPECT_EQ(o.player, c.kind);
        else EXPECT_NE(error.find("--player"), std::string::npos) << error;
    }
    AppOptions defaults;
    EXPECT_EQ(defaults.player, PlayerKind::Perfect);
}

}  // namespace
}  // namespace sk
