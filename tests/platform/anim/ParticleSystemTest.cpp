/*
 * Drives a ParticleSystem mostly by hand, with Simulate and Emit, so that counts, positions and
 * speeds can be worked out exactly. Most tests start from a jet that emits nothing by itself and
 * turn on just what they examine; the last one uses the component's defaults and the engine's
 * frames to check activation.
 */
#include "platform/anim/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "platform/physics/PhysicsFixture.h"

namespace sk::test {
namespace {

// Must sit on the same object as the particle system, where the collision messages arrive.
class ParticleHitLog : public Behaviour {
public:
    // One entry per message, so repeated reports of the same object show up in the size.
    std::vector<GameObject*> hits;
    void OnParticleCollision(GameObject* other) override { hits.push_back(other); }
};

class ParticleSystemTest : public PhysicsFixture {
protected:
    // A narrow jet along +z that emits only when told to.
    ParticleSystem* Jet(Vector3 position = Vector3::zero) {
        GameObject* g = GameObject::Create("Jet");
        g->transform()->SetPosition(position);
        auto* ps = g->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        // With no rate, passing time adds no particles. The zero angle and radius below make the
        // path a straight line along z.
        ps->rateOverTime = 0;
        ps->shapeAngle = 0;
        ps->shapeRadius = 0;
        ps->startSpeed = 10;
        ps->startLifetime = 1;
        return ps;
    }
};

TEST_F(ParticleSystemTest, EmitsOverTimeAndInBurstsThenEndsWhenNotLooping) {
    ParticleSystem* ps = Jet();
    ps->looping = false;
    ps->duration = 1;
    ps->rateOverTime = 20;
    // Pairs of time and count. After 0.25 s there are the first 5 and 20 * 0.25 = 5 more; by 0.75
    // s the rate has given 15 and the second burst 3.
    ps->bursts = {{0, 5}, {0.5f, 3}};
    ps->startLifetime = 2;
    ps->Play();
    ps->Simulate(0.25f);
    EXPECT_EQ(ps->particleCount(), 5 + 5);
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 5 + 15 + 3);
    ps->Simulate(0.25f);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying()) << "still playing while particles live";
    EXPECT_EQ(ps->particleCount(), 5 + 20 + 3);
    // The last particles were born at 1 s and live for 2, so none is left at 3 s.
    ps->Simulate(2.0f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, ParticlesMoveFadeAndFallInTheirSpace) {
    ParticleSystem* ps = Jet({0, 0, 0});
    ps->startColor = Color(1, 1, 1, 1);
    ps->colorOverLifetime = {{0, Color(1, 0, 0, 1)}, {1, Color(0, 0, 1, 0)}};
    ps->gravityModifier = 1;
    ps->simulationSpace = ParticleSystemSimulationSpace::Local;
    ps->Emit(1);
    // One single step on purpose: the speed changes before the position, giving 9.81 * 0.5 * 0.5.
    // Splitting the step would give another height.
    ps->Simulate(0.5f);
    const Particle& p = ps->particles()[0];
    EXPECT_NEAR(p.position.z, 5, 1e-4f);
    EXPECT_NEAR(p.position.y, -9.81f * 0.25f, 1e-3f);
    EXPECT_NEAR(p.color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4f);

    ps->transform()->SetPosition({10, 0, 0});  // local particles ride along
    EXPECT_NEAR(ps->WorldPosition(ps->particles()[0]).x, 10, 1e-4f);
    ps->simulationSpace = ParticleSystemSimulationSpace::World;
    // Emitted in world space at x 10, so it stays there when the system moves on to 20.
    ps->Emit(1);
    ps->transform()->SetPosition({20, 0, 0});
    EXPECT_NEAR(ps->WorldPosition(ps->particles()[1]).x, 10, 1e-4f);
}

TEST_F(ParticleSystemTest, CollidingParticlesReportTheObjectOnceAndDieOrBounce) {
    GameObject* wall = Box("Curtain", {0, 0, 3}, {4, 4, 0.2f});
    ParticleSystem* ps = Jet();
    auto* log = ps->gameObject()->AddComponent<ParticleHitLog>();
    ps->collision = true;
    ps->Emit(4);
    // The wall's near face is at z 2.9, reached after 0.29 s at speed 10. These 0.5 s are less
    // than the lifetime of 1 s, so the particles die of the hit and not of age.
    for (int i = 0; i < 10; ++i) ps->Simulate(0.05f);
    ASSERT_EQ(log->hits.size(), 4u);
    EXPECT_EQ(log->hits[0], wall);
    EXPECT_EQ(ps->particleCount(), 0);

    ps->collisionKillsParticle = false;
    ps->bounce = 0.5f;
    ps->Emit(1);
    for (int i = 0; i < 10; ++i) ps->Simulate(0.05f);
    EXPECT_EQ(log->hits.size(), 5u);
    ASSERT_EQ(ps->particleCount(), 1);
    // The speed of 10 is turned round and halved by the bounce.
    EXPECT_NEAR(ps->particles()[0].velocity.z, -5, 1e-3f);
    EXPECT_LT(ps->particles()[0].position.z, 2.9f);
}

// Deactivating clears the living particles as well as stopping the system, and activating it again
// starts it without a call to Play.
TEST_F(ParticleSystemTest, PlaysOnActivationAndStopsWhenDeactivated) {
    GameObject* g = GameObject::Create("Fire");
    auto* ps = g->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying());
    Step(30);
    EXPECT_GT(ps->particleCount(), 0);
    g->SetActive(false);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
    g->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
}

}  // namespace
}  // namespace sk::test
