/*
 * Registers the dart weapon without fields of its own and supplies its throw sound.
 */
#include "player/arms/Darts.h"

#include "platform/core/Reflect.h"
#include "player/AudioManager.h"

namespace sk {

SK_COMPONENT(Darts, Arms) {}

void Darts::PlayShotSound(AudioManager& audio) const { audio.Darts(); }

}  // namespace sk
