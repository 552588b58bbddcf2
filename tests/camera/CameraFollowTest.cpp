/*
 * Tests the camera rig frame by frame: following at a distance, shaking, swaying and turning
 * towards a target. The rig is a chain in which the root carries the position, the yaw node below
 * it turns left and right, and the camera below that pitches and rolls. CameraFollow sits on the
 * camera but moves its ancestors, so the tests read the root for distance and height and the lower
 * nodes for angles.
 */
#include "camera/CameraFollow.h"

#include <algorithm>

#include "platform/core/Scheduler.h"
#include "platform/core/Transform.h"
#include "support/SceneFixture.h"

namespace sk::test {
namespace {

// Root, yaw node and camera at the origin, looking along +z; the target somewhere ahead.
class CameraFollowTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        root = GameObject::Create("Rig")->transform();
        yaw = GameObject::Create("Yaw", root)->transform();
        GameObject* camera = GameObject::Create("Camera", yaw);
        target = GameObject::Create("Target")->transform();
        // 2.15 lies between the band's edges of 2.0 and 2.3, so by default the follow has no
        // distance to correct.
        target->SetPosition(Vector3(0, 0, 2.15f));
        follow = camera->AddComponent<CameraFollow>();
        follow->target = target;
    }

    // Height is left out, since it eases on its own and would blur the distance being checked.
    float Horizontal() const {
        Vector3 d = root->position() - target->position();
        return Vector2(d.x, d.z).magnitude();
    }

    Transform* root = nullptr;
    Transform* yaw = nullptr;
    Transform* target = nullptr;
    CameraFollow* follow = nullptr;
};

TEST_F(CameraFollowTest, InsideTheBandOnlyTheHeightEases) {
    for (CameraState state : {CameraState::LookAndFollow, CameraState::Nothing}) {
        root->SetPosition(Vector3::zero);
        follow->cameraState = state;
        Step(120);
        EXPECT_NEAR(Horizontal(), 2.15f, 1e-4f);
        EXPECT_GT(root->position().y, 2.4f);
        EXPECT_LT(root->position().y, follow->heigth);
    }
}

TEST_F(CameraFollowTest, OutsideTheBandTheFollowReturnsToItsEdge) {
    struct Case {
        float start;
        CameraState state;
        // From 1.5 the rig backs off to the near edge, 2.0; from 3.0 it closes in to the far edge,
        // 2.3. Nothing and Look must leave the distance alone, hence their tight tolerance.
        // FollowLine settles less precisely, anywhere from 2.21 to 2.31.
        float expected;
        float tolerance;
    };
    // The constant-speed follow stops within one frame's travel inside the band.
    for (Case c : {Case{1.5f, CameraState::LookAndFollow, 2.0f, 2e-3f}, Case{3.0f, CameraState::LookAndFollow, 2.3f, 2e-3f},
                   Case{1.5f, CameraState::Nothing, 1.5f, 1e-4f}, Case{3.0f, CameraState::Look, 3.0f, 1e-4f},
                   Case{3.0f, CameraState::FollowLine, 2.26f, 0.05f}}) {
        target->SetPosition(Vector3(0, 0, c.start));
        root->SetPosition(Vector3::zero);
        root->SetRotation(Quaternion::identity);
        follow->cameraState = c.state;
        Step(1);
        follow->SetDistance(target);
        StepSeconds(12);
        EXPECT_NEAR(Horizontal(), c.expected, c.tolerance) << "from " << c.start << " in state " << int(c.state);
    }
}

TEST_F(CameraFollowTest, ShakeEndsExactlyAtHome) {
    follow->cameraState = CameraState::Nothing;
    target->SetPosition(Vector3(0, 0, 50));  // outside the band: nothing else moves the root
    root->SetPosition(Vector3(1, 2, 3));
    Step(1);
    CoroutineHandle shake = follow->StartCoroutine(follow->BackOff2(3, 0.3f));
    Step(5);
    EXPECT_NE(root->position(), Vector3(1, 2, 3));
    StepSeconds(0.45f);
    EXPECT_TRUE(shake.done());
    // Compared exactly on purpose: adding offsets and taking them off again could leave a rounding
    // error, and repeated shakes would then let the rig drift.
    EXPECT_EQ(root->position().x, 1.0f);
    EXPECT_EQ(root->position().y, 2.0f);
    EXPECT_EQ(root->position().z, 3.0f);
}

TEST_F(CameraFollowTest, OnlyOneSwayAtATime) {
    Step(1);
    Transform* camera = follow->transform();
    auto roll = [&] {
        float z = camera->localEulerAngles().z;
        // Angles are read as 0 to 360, so a tilt of -0.5 arrives as 359.5. Without this mapping,
        // such a frame would become the peak.
        return z > 180 ? z - 360 : z;
    };
    size_t before = Scheduler::routineCount();
    follow->CameraRotatioCoroutine(0.26f, 0);
    follow->CameraRotatioCoroutine(0.26f, 0);
    // The second call must not start a routine while the first has just begun.
    EXPECT_EQ(Scheduler::routineCount(), before + 1);

    float peak = 0;
    for (int i = 0; i < 18; ++i) {
        Step();
        peak = std::max(peak, roll());
    }
    // One sway tips by 2.5 x 0.26 degrees; two at once would tip twice as far.
    EXPECT_NEAR(peak, 0.65f, 0.06f);

    follow->CameraRotatioCoroutine(0.26f, 0);
    // After 18 frames a new sway is accepted although the first routine is still running, so the
    // refusal is shorter than the routine itself.
    EXPECT_EQ(Scheduler::routineCount(), before + 2);
    StepSeconds(1);
    EXPECT_EQ(Scheduler::routineCount(), before);
    EXPECT_NEAR(roll(), 0, 1e-4f);
}

TEST_F(CameraFollowTest, AutomaticTurnYawsTheYawNodeAndPitchesTheCamera) {
    follow->cameraState = CameraState::Nothing;
    Step();
    target->SetPosition(Vector3(3, -2, 3));
    // LookTarget is called directly with no frames in between, so the turn towards the target
    // comes from these calls alone. The target lies 45 degrees to the right and below the camera,
    // so both yaw and pitch are needed.
    for (int i = 0; i < 600; ++i) follow->LookTarget(target, 1.0f / 6);
    Transform* camera = follow->transform();
    Vector3 toTarget = (target->position() - camera->position()).normalized();
    EXPECT_GT(Vector3::Dot(camera->forward(), toTarget), 0.9999f);
    EXPECT_NEAR(yaw->eulerAngles().x, 0, 1e-3f);  // the yaw node only turns
    EXPECT_NEAR(camera->localEulerAngles().y, 0, 1e-3f);  // the camera only pitches
}

}  // namespace
}  // namespace sk::test
