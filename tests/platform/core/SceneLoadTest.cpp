/*
 * Checks two engine services. A scene load asked for during a frame takes effect when that frame
 * ends and spares objects marked with DontDestroyOnLoad; Random keeps to its range rules and
 * repeats its sequence for the same seed.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "support/EngineFixture.h"

namespace sk {
namespace {

class SceneLoadTest : public test::EngineFixture {};

TEST_F(SceneLoadTest, LoadsAtTheEndOfTheFrameAndKeepsPersistentObjects) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Sandbox"));
    GameObject* keeper = GameObject::Create("Keeper");
    DontDestroyOnLoad(keeper);
    // Both scenes have an object called Crate, so the name cannot tell them apart. The Ref belongs
    // to the first one and reads empty once that is destroyed.
    Ref<GameObject> crate = GameObject::Find("Crate");
    ASSERT_TRUE(crate);

    SceneManager::LoadScene("Sandbox");
    EXPECT_EQ(GameObject::Find("Crate"), crate.get()) << "the old scene stays until the frame ends";
    Step();
    EXPECT_FALSE(crate) << "the old scene's objects are gone";
    EXPECT_NE(GameObject::Find("Crate"), nullptr) << "and the new scene's are there";
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Sandbox");
}

TEST(RandomTest, RangesFollowTheConventions) {
    // A fixed seed makes the 2000 draws the same on every run, so the check that 2 comes up cannot
    // fail by chance.
    Random::InitState(3);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(2, 5);
        EXPECT_GE(v, 2);
        EXPECT_LT(v, 5) << "the upper end of an int range is excluded";
        sawMin |= v == 2;
        float f = Random::Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawMin);
    // An empty range returns its lower end.
    EXPECT_EQ(Random::Range(4, 4), 4);
    int swapped = Random::Range(5, 2);
    // Reversed bounds act as if given in order: 2 can come up and 5 cannot.
    EXPECT_TRUE(swapped >= 2 && swapped < 5);

    // One seed, one sequence.
    Random::InitState(42);
    float a = Random::value();
    int b = Random::Range(0, 1000);
    Random::InitState(42);
    EXPECT_EQ(Random::value(), a);
    EXPECT_EQ(Random::Range(0, 1000), b);
}

}  // namespace
}  // namespace sk
