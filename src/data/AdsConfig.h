#pragma once
#include <vector>

namespace sk {

// Advertisement pacing values.
struct AdsConfig {
    int masterSwitch = 0;
    std::vector<int> retryAdSeq;
    int retryAdPeriod = 0;
    int noNextLevelAdsDays = 0;
    int nextLevelSafeDuration = 0;  // seconds of play before the first paced interstitial
    int interstitialLevel = 0;      // paced interstitials run above this level
};

}  // namespace sk
