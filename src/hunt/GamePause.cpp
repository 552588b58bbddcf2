/*
 * Keeps each pause reason as one bit and sets clock and sound from them together, so releasing one
 * reason leaves another's pause standing.
 */
#include "hunt/GamePause.h"

#include "platform/audio/AudioListener.h"
#include "platform/core/Time.h"

namespace sk {

void GamePause::Hold(Reason reason) {
    reasons_ |= reason;
    Apply();
}

void GamePause::Release(Reason reason) {
    reasons_ &= ~static_cast<unsigned>(reason);
    Apply();
}

void GamePause::Clear() {
    reasons_ = 0;
    Apply();
}

void GamePause::Apply() {
    Time::SetPaused(paused());
    AudioListener::pause = paused();
}

}  // namespace sk
