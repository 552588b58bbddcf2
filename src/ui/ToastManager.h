#pragma once
#include <string>

#include "platform/core/Ref.h"

namespace sk {

class GameObject;
class Transform;
class Toast;

// Shows toasts on the scene's "Canvas"/"Toast" object; finds it again after a scene reload.
class ToastManager {
public:
    static Ref<GameObject> canvas;
    static Ref<Transform> theToast;
    static Ref<Toast> curToast;

    // `id` names the message in the string table (Messages).
    static void Show(std::string id, float duration);
    static void Prepare();
};

}  // namespace sk
