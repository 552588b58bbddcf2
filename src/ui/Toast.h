#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sk {

class CanvasGroup;
class Text;

// A one-line message that fades in, stays and fades out.
class Toast : public Behaviour {
public:
    float fadeDuration = 0.2f;  // seconds
    Ref<CanvasGroup> cg;
    Ref<Text> toastText;

    void Awake() override { SetRunsWhilePaused(true); }  // a toast over the pause screen still fades
    // `id` names the message in the string table.
    void ShowToast(std::string id, float duration);

    Coroutine showToastCOR(std::string id, float duration);
    Coroutine fadeInAndOut(bool fadeIn, float duration);
};

}  // namespace sk
