#pragma once
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"

namespace sk {

class RenderTexture;  // the renderer's; a camera with one draws into it instead of the screen

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A view into the scene: projections for the game, settings for the renderer.
// Camera space is left-handed like the world (+x right, +y up, +z forward) and ignores the
// transform's scale. projectionMatrix() maps camera space to clip space with depth in [-1, 1]
// (OpenGL), so clip = projectionMatrix() * worldToCameraMatrix() * world point.
// Viewport points: x, y in [0, 1] from the bottom-left corner, z = depth along the forward axis
// (negative behind the camera). Screen points: the same in pixels of the screen, or of the
// target texture when there is one.
class Camera : public Behaviour {
public:
    float fieldOfView = 60;      // vertical, degrees
    float nearClipPlane = 0.3f;  // world units
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view height, world units
    int cullingMask = -1;        // bit per layer that this camera draws
    float depth = 0;             // cameras draw from low depth to high
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 0};
    std::shared_ptr<RenderTexture> targetTexture;

    ~Camera() override;

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Enabled cameras on active objects, in the order they became enabled.
    static const std::vector<Camera*>& allCameras();

    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height: of the pixels drawn, unless fixed with SetAspect (0 follows them again).
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }

    Matrix4x4 projectionMatrix() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    Vector3 ScreenToViewportPoint(Vector3 position) const;
    Vector3 ViewportToScreenPoint(Vector3 position) const;
    // Rays start on the near plane and run away from the camera.
    Ray ViewportPointToRay(Vector3 position) const;
    Ray ScreenPointToRay(Vector3 position) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // Half the view's width and height at a depth along the forward axis.
    Vector2 HalfExtent(float depth) const;
    float aspect_ = 0;
};

}  // namespace sk
