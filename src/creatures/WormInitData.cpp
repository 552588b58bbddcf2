/*
 * Registers the nine tuning values under the names they are stored by and writes them over a
 * creature's own.
 */
#include "creatures/WormInitData.h"

#include "creatures/Worm.h"
#include "platform/core/Reflect.h"

namespace sk {

SK_COMPONENT(WormInitData, Component) {
    r.Field("rotationAimSpeed", &WormInitData::rotationAimSpeed);
    r.Field("walkSpeed", &WormInitData::walkSpeed);
    r.Field("runSpeed", &WormInitData::runSpeed);
    r.Field("fireSpeed", &WormInitData::fireSpeed);
    r.Field("idleMinTimeWalk", &WormInitData::idleMinTimeWalk);
    r.Field("idleMaxTimeWalk", &WormInitData::idleMaxTimeWalk);
    r.Field("idleMinTimeRun", &WormInitData::idleMinTimeRun);
    r.Field("idleMaxTimeRun", &WormInitData::idleMaxTimeRun);
    r.Field("shockRange", &WormInitData::shockRange);
}

// Every value is overwritten, including those the record leaves at its defaults: an untouched
// record turns a creature's rotationAimSpeed from 8 to 4 and its shockRange from 0.1 to 2. The
// pointer must not be null.
void WormInitData::InitWrom(Worm* worm) const {
    worm->rotationAimSpeed = rotationAimSpeed;
    worm->walkSpeed = walkSpeed;
    worm->runSpeed = runSpeed;
    worm->fireSpeed = fireSpeed;
    worm->idleMinTimeWalk = idleMinTimeWalk;
    worm->idleMaxTimeWalk = idleMaxTimeWalk;
    worm->idleMinTimeRun = idleMinTimeRun;
    worm->idleMaxTimeRun = idleMaxTimeRun;
    worm->shockRange = shockRange;
}

}  // namespace sk
