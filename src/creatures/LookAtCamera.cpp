/*
 * Mirrors its object on the local x axis once, then turns it to the main camera on each update;
 * without a main camera the last rotation stays.
 */
#include "creatures/LookAtCamera.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/render/Camera.h"

namespace sk {

SK_COMPONENT(LookAtCamera, Behaviour) {}

void LookAtCamera::Start() { transform()->SetLocalScale(Vector3(-1, 1, 1)); }

void LookAtCamera::Update() {
    if (Camera* cam = Camera::main()) transform()->LookAt(cam->transform());
}

}  // namespace sk
