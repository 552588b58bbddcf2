/*
 * Checks the camera's conversions between world, viewport, screen and rays against numbers worked
 * out by hand for a portrait screen of 720 by 1280. The screen size is shared state that the
 * aspect ratio is read from, so the fixture sets it before each test and puts it back afterwards.
 * Viewport and screen points carry the depth along the view direction in z, which is what makes
 * the way back to world space possible.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "support/EngineFixture.h"

namespace sk {
namespace {

void ExpectVec(Vector3 actual, Vector3 expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

class CameraTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetSize(720, 1280);
    }
    void TearDown() override {
        // A test may leave the screen in landscape, as the aspect test does, and the size would
        // otherwise outlive it.
        Screen::SetSize(720, 1280);
        EngineFixture::TearDown();
    }
    Camera* MakeCamera(Vector3 position = Vector3::zero, Quaternion rotation = Quaternion::identity) {
        GameObject* g = GameObject::Create("Camera");
        g->transform()->SetPositionAndRotation(position, rotation);
        return g->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, WorldToViewportRows) {
    Camera* cam = MakeCamera();
    struct Row { Vector3 world; Vector3 viewport; };
    // Half the view's height at depth 10 is 10 * tan(30°) = 5.773503; the aspect of 0.5625 makes
    // half the width about 3.2476.
    const float halfWidth = 5.773503f * 720.0f / 1280.0f;  // at depth 10 with fov 60
    const std::vector<Row> rows = {
        {{0, 5.773503f, 10}, {0.5f, 1, 10}},     // the top edge of the view
        {{0, 0, 10}, {0.5f, 0.5f, 10}},
        {{-halfWidth, -5.773503f, 10}, {0, 0, 10}},  // bottom-left corner
        {{0, 0, -5}, {0.5f, 0.5f, -5}},          // behind: negative depth
    };
    for (const Row& r : rows) ExpectVec(cam->WorldToViewportPoint(r.world), r.viewport);
    // The top edge maps to y = 1280, so screen y counts upwards from the bottom.
    ExpectVec(cam->WorldToScreenPoint({0, 5.773503f, 10}), {360, 1280, 10});
}

TEST_F(CameraTest, ConversionsRoundTripFromAMovedCamera) {
    Camera* cam = MakeCamera({1, 2, 3}, Quaternion::Euler(20, 135, 10));
    // The last point lies behind the camera, which is turned by 135 degrees, so the round trip
    // must also hold for a negative depth.
    for (Vector3 p : {Vector3(4, 1, -2), Vector3(-3, 5, 0), Vector3(1, 2, 9)}) {
        Vector3 v = cam->WorldToViewportPoint(p);
        ExpectVec(cam->ViewportToWorldPoint(v), p);
        ExpectVec(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p);
        ExpectVec(cam->ScreenToViewportPoint(cam->ViewportToScreenPoint(v)), v);
        // The matrices the renderer draws with put the point at the same place.
        Vector4 clip = cam->projectionMatrix() * (cam->worldToCameraMatrix() * Vector4(p, 1));
        EXPECT_NEAR((clip.x / clip.w + 1) * 0.5f, v.x, 1e-4f);
        EXPECT_NEAR((clip.y / clip.w + 1) * 0.5f, v.y, 1e-4f);
    }
}

TEST_F(CameraTest, RaysStartOnTheNearPlane) {
    Camera* cam = MakeCamera({1, 2, 3}, Quaternion::Euler(0, 90, 0));
    Ray centre = cam->ScreenPointToRay({360, 640, 0});
    ExpectVec(centre.origin, Vector3(1, 2, 3) + Vector3::right * cam->nearClipPlane);
    ExpectVec(centre.direction, Vector3::right);

    Ray corner = cam->ViewportPointToRay({1, 1, 0});
    // The origin is measured along the view direction, not as a distance from the camera: a corner
    // ray starts on the near plane, farther away than the centre ray does.
    EXPECT_NEAR(Vector3::Dot(corner.origin - Vector3(1, 2, 3), Vector3::right), cam->nearClipPlane, 1e-5f);
    // It runs through the corner of the view at any depth.
    Vector3 far = corner.GetPoint(10);
    Vector3 v = cam->WorldToViewportPoint(far);
    EXPECT_NEAR(v.x, 1, 1e-4f);
    EXPECT_NEAR(v.y, 1, 1e-4f);
}

TEST_F(CameraTest, AspectFollowsTheScreen) {
    Camera* cam = MakeCamera();
    EXPECT_NEAR(cam->aspect(), 720.0f / 1280.0f, 1e-6f);
    Screen::SetSize(1280, 720);
    EXPECT_NEAR(cam->aspect(), 1280.0f / 720.0f, 1e-6f);
    // The vertical field of view stays; the horizontal one widens.
    EXPECT_NEAR(cam->WorldToViewportPoint({0, 5.773503f, 10}).y, 1.0f, 1e-5f);
    // In landscape the half width at depth 10 is 5.773503 * 1280 / 720, about 10.26, and that
    // point lands on the right edge.
    EXPECT_NEAR(cam->WorldToViewportPoint({5.773503f * 1280 / 720, 0, 10}).x, 1.0f, 1e-5f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Camera* untagged = MakeCamera();
    Camera* a = MakeCamera();
    Camera* b = MakeCamera();
    a->gameObject()->SetTag("MainCamera");
    b->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), a);
    // A disabled component and an inactive object both drop out of the choice. With neither tagged
    // camera left the result is null, not the untagged one.
    a->SetEnabled(false);
    EXPECT_EQ(Camera::main(), b);
    b->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_NE(untagged, nullptr);
}

}  // namespace
}  // namespace sk
