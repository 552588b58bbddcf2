// The flamethrower: bursts while the finger stays down, fire on creatures and combustibles.
#include "creatures/Tag.h"
#include "platform/physics/BoxCollider.h"
#include "player/ArsenalFixture.h"
#include "player/arms/Flamethrower.h"
#include "player/arms/FlamethrowerBullet.h"

namespace sk::test {
namespace {

// Bursts are counted as children of the weapon. The fire tests call OnParticleCollision directly,
// so they don't depend on where simulated particles happen to fly.
class FlamethrowerTest : public ArsenalFixture {
protected:
    void SetUp() override {
        ArsenalFixture::SetUp();
        if (HasFatalFailure()) return;
        flame = Hold<Flamethrower>("Flamethrower");
        ASSERT_NE(flame, nullptr);
        // A known cooldown, so that the burst counts don't depend on the weapon's configured
        // value.
        flame->cd = 0.25f;
    }

    // The weapon's model is a child too and is taken off: three children mean two bursts. Expired
    // bursts drop out of the count, so compare it only over spans shorter than a burst's 3 s life.
    int Bursts() const { return flame->transform()->childCount() - modelChildren; }

    // An emitter of the weapon's own flame template, facing `at` from `from`.
    FlamethrowerBullet* Emitter(Vector3 from, Vector3 at) {
        GameObject* burst = Instantiate(flame->armsModel.get());
        burst->SetActive(true);
        burst->transform()->SetPosition(from);
        // LookAt turns the object from where it stands, so the position must be set first.
        burst->transform()->LookAt(at);
        return burst->GetComponentInChildren<FlamethrowerBullet>();
    }

    Flamethrower* flame = nullptr;
    int modelChildren = 1;
};

TEST_F(FlamethrowerTest, AHeldFingerFiresABurstEveryCooldownAndALiftReadiesItAtOnce) {
    Vector2 centre(Screen::width() * 0.5f, Screen::height() * 0.4f);
    Player* player = gm->player.get();
    player->ControlStart(centre);
    // At 15 frames per cooldown, bursts are due at frames 0, 15, 30 and 45, with a fifth right at
    // the edge of the 60 frames.
    for (int frame = 0; frame < 60; ++frame) {  // one second held still
        Step();
        player->ControlMove(centre);
    }
    // A burst at the press and one every 0.25 s after: 4 or 5 within the second.
    EXPECT_GE(Bursts(), 4);
    EXPECT_LE(Bursts(), 5);

    // The weapon must still be cooling down here, otherwise the readiness after the lift would
    // prove nothing.
    ASSERT_FALSE(flame->IsCanAtk());
    player->ControlEnd(centre);
    EXPECT_TRUE(flame->IsCanAtk());
    Step();
    int before = Bursts();
    player->ControlStart(centre);
    EXPECT_EQ(Bursts(), before + 1);
}

TEST_F(FlamethrowerTest, ACreatureLitTwiceCarriesOneFireAndADeadOneIsNotLit) {
    StartWave();
    GameObject* creature = gm->spiders[0].get();
    Worm* worm = creature->GetComponent<Worm>();
    FlamethrowerBullet* emitter = Emitter(Vector3(0, 1, 1), creature->transform()->position());
    ASSERT_NE(emitter, nullptr);
    int children = creature->transform()->childCount();
    emitter->OnParticleCollision(creature);
    Ref<GameObject> first = worm->fireObj;
    emitter->OnParticleCollision(creature);
    // The second hit replaces the first fire, and the step lets the old object's destruction take
    // effect before the children are counted.
    Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(worm->fireObj);
    EXPECT_EQ(creature->transform()->childCount(), children + 1);

    ASSERT_TRUE(StepUntil([&] { return worm->wormState == WormState::Death; }, 2));
    Ref<GameObject> last = worm->fireObj;
    emitter->OnParticleCollision(creature);
    // The same pointer as before shows that a hit on a dead creature neither adds a fire nor
    // renews the old one.
    EXPECT_EQ(worm->fireObj.get(), last.get());
}

TEST_F(FlamethrowerTest, ACombustibleObjectBurnsFifteenSecondsAndCanBeLitAgain) {
    GameObject* curtain = GameObject::Create("Curtain");
    curtain->SetTag(Tag::COMBUSTIBLE);
    curtain->transform()->SetPosition(Vector3(0, 1, 4));
    curtain->AddComponent<BoxCollider>()->SetSize(Vector3(1, 1, 0.1f));
    FlamethrowerBullet* emitter = Emitter(Vector3(0, 1, 2), curtain->transform()->position());
    ASSERT_NE(emitter, nullptr);
    // The emitter sits two levels below the cloned model, so its grandparent is the whole burst.
    Ref<GameObject> burst = emitter->transform()->parent()->parent()->gameObject();
    emitter->OnParticleCollision(curtain);
    EXPECT_EQ(curtain->transform()->childCount(), 1);
    emitter->OnParticleCollision(curtain);  // already burning
    EXPECT_EQ(curtain->transform()->childCount(), 1);
    StepSeconds(3.1f);
    EXPECT_FALSE(burst);  // a burst lives 3 s
    // Together 15.1 s have passed. The fire went on after the burst that lit it was destroyed, so
    // it has a life of its own.
    StepSeconds(12);
    EXPECT_EQ(curtain->transform()->childCount(), 0);

    // The first emitter was destroyed along with its burst, so relighting needs a new one.
    FlamethrowerBullet* again = Emitter(Vector3(0, 1, 2), curtain->transform()->position());
    again->OnParticleCollision(curtain);
    EXPECT_EQ(curtain->transform()->childCount(), 1);
}

}  // namespace
}  // namespace sk::test
