/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen space.
 * World and viewport conversions work from the transform's position and rotation plus HalfExtent,
 * not from the matrices, so a change to the projection has to be made in both places. Screen
 * conversions scale by the pixel size and chain onto the viewport ones, and rays are built on the
 * same path.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"
#include "platform/input/Screen.h"
#include "platform/render/RenderTexture.h"

namespace sk {
namespace {

std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// Does nothing for a camera that is not listed, so the destructor may follow OnDisable. The list
// holds plain pointers, and a destroyed camera left in it would dangle.
void Unregister(Camera* camera) {
    auto& list = Registry();
    list.erase(std::remove(list.begin(), list.end(), camera), list.end());
}

// Keeps a point on the camera's own plane finite instead of dividing by zero.
float NonZero(float v) {
    constexpr float kTiny = 1e-7f;
    return std::fabs(v) < kTiny ? std::copysign(kTiny, v) : v;
}

}  // namespace

SK_ENUM(CameraClearFlags, {{"Skybox", CameraClearFlags::Skybox},
                           {"SolidColor", CameraClearFlags::SolidColor},
                           {"Depth", CameraClearFlags::Depth},
                           {"Nothing", CameraClearFlags::Nothing}});

SK_COMPONENT(Camera, Behaviour) {
    r.Field("fieldOfView", &Camera::fieldOfView);
    r.Field("nearClipPlane", &Camera::nearClipPlane);
    r.Field("farClipPlane", &Camera::farClipPlane);
    r.Field("orthographic", &Camera::orthographic);
    r.Field("orthographicSize", &Camera::orthographicSize);
    r.Field("cullingMask", &Camera::cullingMask);
    r.Field("depth", &Camera::depth);
    r.Field("clearFlags", &Camera::clearFlags);
    r.Field("backgroundColor", &Camera::backgroundColor);
    r.Field("targetTexture", &Camera::targetTexture);
}

Camera::~Camera() { Unregister(this); }

void Camera::OnEnable() {
    // The search prevents a double entry. A camera that is enabled again goes to the end, which
    // can change the one main() finds first.
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
}

void Camera::OnDisable() { Unregister(this); }

Camera* Camera::main() {
    for (Camera* c : Registry())
        if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

// This is the live list: enabling or disabling a camera while looping over it invalidates the
// iterators, so loop over a copy for that.
const std::vector<Camera*>& Camera::allCameras() { return Registry(); }

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : Screen::height(); }

float Camera::aspect() const {
    if (aspect_ > 0) return aspect_;
    // The lower bound of 1 avoids dividing by zero when the target has no height.
    return static_cast<float>(pixelWidth()) / static_cast<float>(std::max(1, pixelHeight()));
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        float h = orthographicSize, w = h * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    // Unit scale keeps a scaled object or parent from stretching the view.
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one);
}

Matrix4x4 Camera::worldToCameraMatrix() const { return cameraToWorldMatrix().inverse(); }

Vector2 Camera::HalfExtent(float depth) const {
    // In perspective the size grows with depth: 60 degrees at depth 10 gives tan(30°) × 10 = 5.77
    // high, and twice that wide at aspect 2. A negative depth gives negative halves, so points
    // behind the camera come out mirrored.
    float h = orthographic ? orthographicSize
                           : static_cast<float>(std::tan(double(fieldOfView) * 0.5 * Mathf::Deg2Rad) * depth);
    return {h * aspect(), h};
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    Quaternion inverse = Quaternion::Inverse(transform()->rotation());
    Vector3 c = inverse * (position - transform()->position());
    Vector2 half = HalfExtent(c.z);
    // With halves (10, 5), camera-space (5, -2.5, 3) lands at (0.75, 0.25, 3).
    // ViewportToWorldPoint undoes this: (0.75 × 2 − 1) × 10 = 5.
    return {0.5f + 0.5f * c.x / NonZero(half.x), 0.5f + 0.5f * c.y / NonZero(half.y), c.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    Vector2 half = HalfExtent(position.z);
    Vector3 c((position.x * 2 - 1) * half.x, (position.y * 2 - 1) * half.y, position.z);
    return transform()->position() + transform()->rotation() * c;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 position) const {
    return {position.x / static_cast<float>(pixelWidth()), position.y / static_cast<float>(pixelHeight()), position.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const {
    return {position.x * static_cast<float>(pixelWidth()), position.y * static_cast<float>(pixelHeight()), position.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(Vector3 position) const {
    // The caller's z is ignored; the near plane sets the depth.
    Vector3 origin = ViewportToWorldPoint({position.x, position.y, nearClipPlane});
    // Orthographic rays are parallel, while perspective rays fan out from the camera's position.
    // The latter needs a nonzero near plane, or both points coincide and the direction is zero.
    Vector3 direction = orthographic ? transform()->forward() : origin - transform()->position();
    return Ray(origin, direction);
}

Ray Camera::ScreenPointToRay(Vector3 position) const { return ViewportPointToRay(ScreenToViewportPoint(position)); }

}  // namespace sk
