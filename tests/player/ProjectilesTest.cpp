// The fired and thrown kinds other than the darts' basics: what each projectile does where it
// lands and how long it lives.
#include <ostream>

#include "creatures/Tag.h"
#include "platform/core/Engine.h"
#include "player/ArsenalFixture.h"
#include "player/arms/BoltButton.h"
#include "player/arms/Bullet.h"
#include "player/arms/KunaiBullet.h"
#include "player/arms/PistolBullet.h"
#include "player/arms/RocketLauncher.h"
#include "player/arms/RocketLauncherBullet.h"

namespace sk::test {
namespace {

class ProjectilesTest : public ArsenalFixture {};

TEST_F(ProjectilesTest, ARocketKillsBothCreaturesNearItWithoutSkippingOne) {
    UseRegion(FloorRegion(3));
    gm = StartLevel();
    ASSERT_NE(gm, nullptr);
    gm->player->InitArms();
    auto* launcher = Hold<RocketLauncher>("RocketLauncher");
    ASSERT_NE(launcher, nullptr);
    StartWave();
    ASSERT_EQ(gm->spiders.size(), 3u);
    // The first two sit next to each other in the list and both within the blast.
    Ref<GameObject> a = gm->spiders[0], b = gm->spiders[1], far = gm->spiders[2];
    a->transform()->SetPosition(Vector3(-0.3f, 0, 3));
    b->transform()->SetPosition(Vector3(0.3f, 0, 3));
    far->transform()->SetPosition(Vector3(2.5f, 0, 3));
    launcher->Attack(Vector3(0, 0, 3));
    ASSERT_TRUE(StepUntil([&] { return Dead(a.get()) || Dead(b.get()); }, 2));
    EXPECT_TRUE(Dead(a.get()));
    EXPECT_TRUE(Dead(b.get()));
    EXPECT_FALSE(Dead(far.get()));
    Step();
    EXPECT_TRUE(Roots<RocketLauncherBullet>().empty());  // gone a frame after its blast
}

// A dart whose one step is longer than the ray's look-ahead still strikes what it passes over.
TEST_F(ProjectilesTest, AFastDartStrikesWhatItsStepPassesOver) {
    Arms* darts = Hold<Arms>("Darts");
    ASSERT_NE(darts, nullptr);
    StartWave();
    Ref<GameObject> creature = gm->spiders[0];
    const Vector3 at = creature->transform()->position() + Vector3(0, 0.04f, 0);
    darts->Attack(at);
    Bullet* shot = Roots<Bullet>().back();
    const float distance = Vector3::Distance(shot->transform()->position(), at);
    ASSERT_GT(distance, 1.5f);
    shot->speed = (distance + 0.5f) / kDt;  // the first step ends beyond the creature
    ASSERT_TRUE(StepUntil([&] { return !shot->isMove; }, 0.5f));
    EXPECT_TRUE(Dead(creature.get()));
}

// A weapon and what is expected of it.
struct WeaponCase {
    const char* weapon;
    bool expected;
};
void PrintTo(const WeaponCase& c, std::ostream* os) { *os << c.weapon; }

class ProjectilesByWeapon : public ProjectilesTest, public ::testing::WithParamInterface<WeaponCase> {};

// Expected: the struck creature dies dismembered.
class StruckCreature : public ProjectilesByWeapon {};

TEST_P(StruckCreature, DiesDismemberedOnlyByTheGuns) {
    Arms* arms = Hold<Arms>(GetParam().weapon);
    ASSERT_NE(arms, nullptr);
    StartWave();
    Ref<GameObject> creature = gm->spiders[0];
    arms->Attack(creature->transform()->position() + Vector3(0, 0.04f, 0));
    ASSERT_TRUE(StepUntil([&] { return Dead(creature.get()); }, 2));
    ASSERT_GT(creature->transform()->childCount(), 0);
    EXPECT_EQ(!creature->transform()->GetChild(0)->gameObject()->activeSelf(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Weapons, StruckCreature,
                         ::testing::Values(WeaponCase{"Revolver", true}, WeaponCase{"Pistol", true},
                                           WeaponCase{"Darts", false}, WeaponCase{"Crossbow", false}));

// Expected: the projectile ends on the creature's origin (else 0.05 in front of it).
class ThrownAtACreature : public ProjectilesByWeapon {};

TEST_P(ThrownAtACreature, StopsInFrontOfItOrMovesOntoIt) {
    Arms* arms = Hold<Arms>(GetParam().weapon);
    ASSERT_NE(arms, nullptr);
    StartWave();
    Ref<GameObject> creature = gm->spiders[0];
    arms->Attack(creature->transform()->position() + Vector3(0, 0.04f, 0));
    Bullet* shot = Roots<Bullet>().back();
    ASSERT_TRUE(StepUntil([&] { return !shot->isMove; }, 2));
    ASSERT_TRUE(Dead(creature.get()));
    float gap = Vector3::Distance(shot->transform()->position(), creature->transform()->position());
    EXPECT_NEAR(gap, GetParam().expected ? 0 : 0.05f, 0.01f);
    EXPECT_EQ(shot->transform()->parent(), nullptr);  // not stuck to the creature
}

INSTANTIATE_TEST_SUITE_P(Weapons, ThrownAtACreature,
                         ::testing::Values(WeaponCase{"Darts", false}, WeaponCase{"Kunai", true}));

// Expected: the projectile shrinks for 0.2 s before it goes (else it goes at once).
class NeverLanding : public ProjectilesByWeapon {};

TEST_P(NeverLanding, IsGoneAfterSevenSeconds) {
    Arms* arms = Hold<Arms>(GetParam().weapon);
    ASSERT_NE(arms, nullptr);
    arms->Attack(arms->transform()->position() + Vector3(0, 50, 0.01f));
    Ref<Bullet> shot = Roots<Bullet>().back();
    shot->speed = 0.5f;
    StepSeconds(6.95f);
    ASSERT_TRUE(shot);
    EXPECT_FLOAT_EQ(shot->transform()->localScale().x, 1);
    StepSeconds(0.1f);
    if (GetParam().expected) {
        ASSERT_TRUE(shot);
        EXPECT_LT(shot->transform()->localScale().x, 1);
    } else {
        EXPECT_FALSE(shot);
    }
    StepSeconds(0.3f);
    EXPECT_FALSE(shot);
}

INSTANTIATE_TEST_SUITE_P(Weapons, NeverLanding,
                         ::testing::Values(WeaponCase{"Kunai", true}, WeaponCase{"Crossbow", true},
                                           WeaponCase{"Pistol", false}));

}  // namespace
}  // namespace sk::test
