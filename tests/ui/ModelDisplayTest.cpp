// The model shown by the shop and the unlock panel: one at a time, whatever the order of calls.
#include "level/GameManager.h"
#include "ui/PanelsFixture.h"

namespace sk::test {
namespace {

class ModelDisplayTest : public PanelsFixture {};

// The unlock panel's model, then the shop's in the same frame: only the last is drawn, at once
// and after the frame's end.
TEST_F(ModelDisplayTest, PlacingAModelRemovesEveryEarlierOneAtOnce) {
    ASSERT_NE(Play(2), nullptr);
    GameObject* holder = GameObject::Create("Holder");
    GameObject* first = GameManager::PlaceModel(holder->transform(), "Darts");
    Step();
    GameObject* second = GameManager::PlaceModel(holder->transform(), "Kunai");
    GameObject* third = GameManager::PlaceModel(holder->transform(), "CrossbowEpic");
    ASSERT_TRUE(first && second && third);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    EXPECT_TRUE(third->activeSelf());
    Step();
    ASSERT_EQ(holder->transform()->childCount(), 1);
    EXPECT_EQ(holder->transform()->GetChild(0)->gameObject(), third);
}

}  // namespace
}  // namespace sk::test
