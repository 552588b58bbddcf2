/*
 * Hands out a level's creature paths and camera viewpoints in order. Two separate indices start at
 * -1 and are raised before use, so the first request yields element 0. Moving to the next path and
 * reading the current one share indexSpider, so the order of those calls matters.
 */
#include "creatures/Region.h"

#include "creatures/SpiderPath.h"
#include "platform/core/Debug.h"
#include "platform/core/Reflect.h"
#include "platform/core/Text.h"

namespace sk {

SK_COMPONENT(Region, Behaviour) {
    r.Field("cameraPos", &Region::cameraPos);
    r.Field("spiderPaths", &Region::spiderPaths);
}

void Region::Awake() {
    indexSpider = -1;
    indexView = -1;
}

SpiderPath* Region::GetFirstSpiderPath() { return spiderPaths.empty() ? nullptr : spiderPaths[0].get(); }

SpiderPath* Region::GetNextSpiderPath() {
    ++indexSpider;
    // The index stays raised on failure. With 3 paths the fourth call leaves 3 and returns
    // nothing; GetSpiderPath would then lower it to 2, and the next call here returns nothing
    // again.
    if (indexSpider >= static_cast<int>(spiderPaths.size())) return nullptr;
    return spiderPaths[indexSpider].get();
}

SpiderPath* Region::GetSpiderPath() {
    if (spiderPaths.empty()) return nullptr;
    const int last = static_cast<int>(spiderPaths.size()) - 1;
    if (indexSpider > last) indexSpider = last;
    if (indexSpider < 0) return nullptr;  // no path handed out yet
    return spiderPaths[indexSpider].get();
}

GameObject* Region::GetCameraPos() {
    // Counts failed requests as well, so the logged number shows how far past the list the caller
    // has gone.
    ++indexView;
    if (indexView >= static_cast<int>(cameraPos.size())) {
        Debug::LogError(Concat("Region '", gameObject()->name(), "': field 'cameraPos' has ", cameraPos.size(),
                               " viewpoints, viewpoint ", indexView, " was asked for"));
        return nullptr;
    }
    return cameraPos[indexView].get();
}

}  // namespace sk
