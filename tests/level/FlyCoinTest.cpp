/*
 * Runs the coin reward in a scene with the real canvas and coin prefab: FlyCoins spawns the coins
 * around a point, they fly, and the money is added after a delay. The test steps time to just
 * before and just after the payment.
 */
#include "level/FlyCoin.h"

#include <gtest/gtest.h>

#include <cmath>

#include "data/G.h"
#include "level/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/io/Resources.h"
#include "platform/services/Haptics.h"
#include "support/SceneFixture.h"
#include "ui/PlayUI.h"

namespace sk {
namespace {

class CoinScene : public test::SceneFixture {};

TEST_F(CoinScene, CoinsFlyThenTheAmountIsPaid) {
    ASSERT_NE(Spawn("Prefabs/Canvas"), nullptr);
    GameObject* holder = GameObject::Create("Controller");
    // The object is inactive while the component is added, so that playUI and the prefab are set
    // before its start-up runs.
    holder->SetActive(false);
    auto* gm = holder->AddComponent<GameManager>();
    gm->playUI = GameObject::Find("Canvas")->GetComponent<PlayUI>();
    gm->flyCoinPrefab = Resources::LoadPrefab("Prefabs/FlyCoin");
    holder->SetActive(true);  // its set-up fails without a level; the coin routine does not need it
    Haptics::ClearRecorded();
    int before = G::dc.GetMoney();
    Vector3 p(300, 500, 0);

    gm->FlyCoins(120, 12, p);
    std::vector<FlyCoin*> coins = GameObject::Find("Canvas")->GetComponentsInChildren<FlyCoin>();
    ASSERT_EQ(coins.size(), 12u);
    // Coins start scattered, at most 100 from the given point on each axis.
    for (FlyCoin* c : coins) {
        EXPECT_LE(std::fabs(c->startPos.x - p.x), 100);
        EXPECT_LE(std::fabs(c->startPos.y - p.y), 100);
    }
    // One pulse comes at the start; twelve more, as many as there are coins, have followed by the
    // time of the payment.
    EXPECT_EQ(Haptics::Recorded().size(), 1u);
    StepSeconds(0.55f);
    EXPECT_EQ(G::dc.GetMoney(), before) << "paid only after the flight and 0.1 s";
    StepSeconds(0.15f);
    EXPECT_EQ(G::dc.GetMoney(), before + 120);
    EXPECT_EQ(Haptics::Recorded().size(), 13u);
    Step();
    EXPECT_TRUE(GameObject::Find("Canvas")->GetComponentsInChildren<FlyCoin>().empty());
}

}  // namespace
}  // namespace sk
