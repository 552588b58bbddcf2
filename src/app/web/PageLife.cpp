#include "app/web/PageLife.h"

#include <emscripten.h>

#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/services/Haptics.h"

namespace sk {
namespace {

constexpr double kStoppedMs = 1000;  // a browser that gave no frame this long hid the page

// `left` is latched until the next frame reads it, so a page that went away and came back
// between two frames still pauses; `away` holds while the page is hidden or out of focus.
EM_JS(void, sk_life_watch, (), {
    var life = Module.skitterLife = {left : false, away : false, paused : false};
    var audio = function(on) {
        if (typeof AL === "undefined" || !AL.currentCtx || !AL.currentCtx.audioCtx) return;
        var ctx = AL.currentCtx.audioCtx;
        (on ? ctx.resume() : ctx.suspend()).catch(function() {});
    };
    var leave = function() {
        life.left = true;
        life.away = true;
        audio(false);
        if (Module._skitter_save_now) Module._skitter_save_now();
    };
    var back = function() {
        if (document.visibilityState !== "visible") return;
        life.away = false;
        audio(true);
    };
    document.addEventListener("visibilitychange", function() { document.visibilityState === "hidden" ? leave() : back(); });
    addEventListener("pagehide", leave);
    document.addEventListener("freeze", leave);
    addEventListener("blur", leave);
    addEventListener("focus", back);
    addEventListener("pageshow", back);
    document.addEventListener("resume", back);
});

EM_JS(int, sk_life_gone, (), {
    var life = Module.skitterLife;
    var gone = life.left || life.away;
    life.left = false;
    return gone ? 1 : 0;
});

// A pulse as the phone's motor feels it: stronger is longer. Browsers refuse it (with a console
// line) before the player first touched the page.
EM_JS(void, sk_vibrate, (float intensity), {
    var touched = !navigator.userActivation || navigator.userActivation.hasBeenActive;
    if (navigator.vibrate && touched && intensity > 0) navigator.vibrate(Math.round(10 + 40 * Math.min(1, intensity)));
});

EM_JS(void, sk_life_paused, (int paused), { Module.skitterLife.paused = !!paused; });

}  // namespace

void PageLife::Watch() {
    sk_life_watch();
    Haptics::SetMotor(sk_vibrate);
}

void PageLife::OnFrameBegin() {
    double now = emscripten_get_now();
    bool stopped = lastFrameEnd_ > 0 && now - lastFrameEnd_ > kStoppedMs;
    Application::SetFocused(!(sk_life_gone() || stopped));
}

void PageLife::OnFrameEnd() {
    lastFrameEnd_ = emscripten_get_now();
    if (Time::paused() != paused_) {
        paused_ = Time::paused();
        sk_life_paused(paused_ ? 1 : 0);
    }
}

}  // namespace sk
