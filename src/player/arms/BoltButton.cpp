/*
 * Starts the inherited timed removal, DestoryDarts, on the bolt's first frame.
 */
#include "player/arms/BoltButton.h"

#include "platform/core/Reflect.h"

namespace sk {

SK_COMPONENT(BoltButton, Bullet) {}

void BoltButton::Start() { StartCoroutine(DestoryDarts()); }

}  // namespace sk
