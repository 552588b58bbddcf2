/*
 * Checks the two halves of aiming ahead: Intercept works out where to aim for a known velocity,
 * and See derives that velocity from successive looks at one subject.
 */
#include <gtest/gtest.h>

#include "app/BotLead.h"

namespace sk {
namespace {

TEST(BotLead, InterceptMeetsTheCreatureWhereTheProjectileArrives) {
    const Vector3 muzzle(0, 2.5f, -2);
    struct Case {
        Vector3 position, velocity;
        float speed;
    } cases[] = {
        {{1.5f, 0, 1.5f}, {0.8f, 0, 0}, 14},   // running across the view
        {{0, 0, 3}, {0, 0, -2.4f}, 14},        // running at the player
        {{-1, 1.8f, 3.5f}, {0, 0.5f, 0}, 16},  // climbing a wall
    };
    for (const Case& c : cases) {
        // A right answer agrees with itself: the flight time to the aim point, put back into the
        // creature's motion, must lead to that same point within 5 mm if units are metres.
        const Vector3 aim = BotLead::Intercept(muzzle, c.speed, c.position, c.velocity);
        const float flight = Vector3::Distance(muzzle, aim) / c.speed;
        EXPECT_LT(Vector3::Distance(aim, c.position + c.velocity * flight), 0.005f);
    }
}

TEST(BotLead, NoLeadWithoutSpeedOrMotion) {
    const Vector3 at(1, 0, 2);
    EXPECT_LT(Vector3::Distance(BotLead::Intercept(Vector3::zero, 0, at, Vector3(1, 0, 0)), at), 1e-6f);
    EXPECT_LT(Vector3::Distance(BotLead::Intercept(Vector3::zero, 14, at, Vector3::zero), at), 1e-6f);
}

TEST(BotLead, VelocityComesFromOneSubjectsLooks) {
    BotLead lead;
    int a = 0, b = 0;
    lead.See(&a, 1.0f, Vector3(0, 0, 0));
    EXPECT_LT(lead.velocity().magnitude(), 1e-6f);
    // 0.4 units in 0.5 s gives 0.8 units a second.
    lead.See(&a, 1.5f, Vector3(0.4f, 0, 0));
    EXPECT_NEAR(lead.velocity().x, 0.8f, 1e-4f);
    lead.See(&a, 1.5f, Vector3(9, 9, 9));  // the same instant again tells nothing new
    EXPECT_NEAR(lead.velocity().x, 0.8f, 1e-4f);
    lead.See(&b, 2.0f, Vector3(5, 0, 0));  // another creature starts at rest
    EXPECT_LT(lead.velocity().magnitude(), 1e-6f);
}

}  // namespace
}  // namespace sk
