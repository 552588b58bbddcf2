/*
 * Checks two scene helpers of Lin on small hand-built scenes: moving an object among its siblings
 * and telling whether a point is in the main camera's view.
 */
#include "data/Lin.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "support/EngineFixture.h"

namespace sk::test {
namespace {

class LinTest : public EngineFixture {};

TEST_F(LinTest, ChildOrderBeyondTheLastSiblingMovesToTheEnd) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* a = GameObject::Create("A", parent->transform());
    GameObject::Create("B", parent->transform());
    GameObject::Create("C", parent->transform());
    // With three children the last index is 2, so a request for 10 ends there.
    Lin::SetGameObjectChildOrder(a, 10);
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 2);
    Lin::SetGameObjectChildOrder(a, 1);
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
}

TEST_F(LinTest, InViewportOnlyInFrontAndStrictlyInside) {
    GameObject* eye = GameObject::Create("Eye");
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>();
    GameObject* target = GameObject::Create("Target");
    struct Case { Vector3 position; bool inView; };
    // At depth 10 the view reaches 10 * tan(30°) = 5.773503 upwards. A target exactly on that edge
    // counts as outside, one at 5.7 as inside, and one behind the camera is never in view.
    for (Case c : {Case{{0, 0, 10}, true}, Case{{0, 0, -10}, false}, Case{{0, 5.773503f, 10}, false},
                   Case{{0, 5.7f, 10}, true}})
    {
        target->transform()->SetPosition(c.position);
        EXPECT_EQ(Lin::IsInViewport(target->transform()), c.inView) << c.position.y << " " << c.position.z;
    }
}

}  // namespace
}  // namespace sk::test
