/*
 * Opens the shop scene, presses its back button and checks one frame later that the play scene is
 * active and holds its GameManager, since the new scene is not expected until that frame has run.
 */
#include "ui/SceneLink.h"

#include <gtest/gtest.h>

#include "level/PlaySceneFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"

namespace sk {
namespace {

using ShopSceneTest = test::PlaySceneFixture;

TEST_F(ShopSceneTest, BackButtonLoadsThePlayScene) {
    ASSERT_TRUE(LoadScene("ShopScene"));
    Step();
    GameObject* back = GameObject::Find("BackButton");
    ASSERT_NE(back, nullptr);
    back->GetComponent<Button>()->Press();
    Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "PlayScene");
    EXPECT_NE(GameObject::Find("GameManager"), nullptr);
}

}  // namespace
}  // namespace sk
