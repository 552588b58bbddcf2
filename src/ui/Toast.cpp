/*
 * Shows a message by switching the object on and running one coroutine that fades in, waits, fades
 * out and switches the object off again. A duration of 1 with the default fade takes about 1.4
 * seconds.
 */
#include "ui/Toast.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace sk {

SK_COMPONENT(Toast, Behaviour) {
    r.Field("fadeDuration", &Toast::fadeDuration);
    r.Field("cg", &Toast::cg);
    r.Field("toastText", &Toast::toastText);
}

void Toast::ShowToast(std::string id, float duration) {
    // The previous toast left the object inactive, so it is switched on before the routine starts.
    gameObject()->SetActive(true);
    StartCoroutine(showToastCOR(std::move(id), duration));
}

Coroutine Toast::showToastCOR(std::string id, float duration) {
    Color remembered = toastText ? toastText->color : Color::white;
    if (toastText) toastText->SetTextId(id);
    co_await fadeInAndOut(true, fadeDuration);
    float counter = 0;
    while (counter < duration) {
        counter += Time::interfaceDeltaTime();
        co_await NextFrame();
    }
    co_await fadeInAndOut(false, fadeDuration);
    if (toastText) toastText->color = remembered;
    gameObject()->SetActive(false);
}

Coroutine Toast::fadeInAndOut(bool fadeIn, float duration) {
    float from = fadeIn ? 0.0f : 1.0f;
    float to = fadeIn ? 1.0f : 0.0f;
    float counter = 0;
    while (counter < duration) {
        counter += Time::interfaceDeltaTime();
        // The last step usually overshoots, for example 0.21 / 0.2 = 1.05; the cap makes the fade
        // end exactly on its target.
        if (cg) cg->alpha = from + (to - from) * std::min(counter / duration, 1.0f);
        co_await NextFrame();
    }
}

}  // namespace sk
