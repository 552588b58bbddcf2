#pragma once
#include <vector>

namespace sk {

// Economy values.
struct UserControl {
    std::vector<int> money{50, 100};  // victory payout: [lower bound, upper bound never drawn]
    std::vector<int> shopSpend{900};  // price of the n-th random weapon purchase, last one beyond
    std::vector<int> shopGain;        // coins of the n-th coin advertisement, last one beyond
};

}  // namespace sk
