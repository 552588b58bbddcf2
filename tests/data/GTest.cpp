/*
 * Checks how G turns amounts and seconds into short display texts.
 */
#include "data/G.h"

#include <gtest/gtest.h>

namespace sk::test {
namespace {

// A unit starts just above its threshold: 1000 stays as it is while 1001 becomes 1.0K, and 1000000
// is still 1000.0K. Negative amounts are not shortened.
TEST(GTest, FormatNumShortensWithOneDecimal) {
    struct Case { int num; const char* text; };
    for (Case c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1000"}, Case{1001, "1.0K"}, Case{1500, "1.5K"},
                   Case{1000000, "1000.0K"}, Case{2500000, "2.5M"}, Case{1000000000, "1000.0M"},
                   Case{2000000000, "2.0B"}, Case{-5000, "-5000"}})
        EXPECT_EQ(G::FormatNum(c.num), c.text) << c.num;
}

TEST(GTest, FormatTimeIsMinutesAndSeconds) {
    EXPECT_EQ(G::FormatTime(125), "02:05");
    EXPECT_EQ(G::FormatTime(0), "00:00");
    EXPECT_EQ(G::FormatTime(6000), "100:00");
}

}  // namespace
}  // namespace sk::test
