/*
 * Small stateless helpers for number and time text, pending reward levels, chance and the clearing
 * of a container.
 */
#include "data/G.h"

#include "data/Progress.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/GameObject.h"

namespace sk {

std::string G::FormatNum(int num) {
    float x = static_cast<float>(num);
    if (num > 1000000000) return FormatOneDecimal(x / 1e9f) + "B";
    if (num > 1000000) return FormatOneDecimal(x / 1e6f) + "M";
    if (num > 1000) return FormatOneDecimal(x / 1000.0f) + "K";
    return Str(num);
}

std::string G::FormatTime(int num) { return Concat(FormatD2(num / 60), ":", FormatD2(num % 60)); }

bool G::RewardLevelPending(const GameData& gd, int level) {
    return gd.IsRewardLevel(level) && !Progress::RewardLevelDone(level);
}

// At probability 0.25 the draw has to exceed 0.75; at 0 it would have to exceed 1, the top of the
// range, so it fails.
bool G::Guess(float probability) { return Random::Range(0.0f, 1.0f) > 1 - probability; }

// The index rises while childCount is read anew on each pass, so reaching each child depends on
// Destroy leaving them attached during the loop.
void G::CleanContentContainer(Transform* contentContainer) {
    for (int i = 0; i < contentContainer->childCount(); ++i) Destroy(contentContainer->GetChild(i)->gameObject());
}

}  // namespace sk
