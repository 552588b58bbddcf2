/*
 * Finds the scene's toast by name, keeps references to it and passes messages on to it.
 */
#include "ui/ToastManager.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "ui/Toast.h"

namespace sk {

Ref<GameObject> ToastManager::canvas;
Ref<Transform> ToastManager::theToast;
Ref<Toast> ToastManager::curToast;

// Without a "Canvas" holding a "Toast" the message is only logged.
void ToastManager::Show(std::string id, float duration) {
    Prepare();
    if (!curToast) {
        Debug::LogWarning("ToastManager: no \"Canvas\" with a child \"Toast\" in the scene; toast not shown: " + id);
        return;
    }
    // theToast needs no check of its own, because Prepare reaches curToast through it.
    theToast->SetAsLastSibling();
    curToast->ShowToast(std::move(id), duration);
}

void ToastManager::Prepare() {
    // Both references must still be alive; otherwise the whole chain is looked up again, and a
    // missing link leaves the rest null.
    if (canvas && curToast) return;
    canvas = GameObject::Find("Canvas");
    theToast = canvas ? canvas->transform()->Find("Toast") : nullptr;
    curToast = theToast ? theToast->gameObject()->GetComponent<Toast>() : nullptr;
}

}  // namespace sk
