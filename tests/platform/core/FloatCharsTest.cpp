// The C library stand-in for float to_chars/from_chars (the web's libc++ lacks them) must give
// the same text and the same refusals as the standard library here.
#include <gtest/gtest.h>

#include <charconv>
#include <string>

#include "platform/core/FloatChars.h"

namespace sk {
namespace {

// Runs each value through both formats and two precisions, and compares the text that the two
// functions write. Negative zero is in the list because its sign must be printed too.
TEST(FloatCharsTest, PrintsAsToChars) {
    const float values[] = {0.0f, -0.0f, 7.0f, 7.1f, 8.900001f, 0.1f, 1e-7f, 3.4e38f, -123456.78f, 1234567.0f, 12345678.0f};
    for (auto format : {std::chars_format::general, std::chars_format::scientific}) {
        for (int precision : {6, 7}) {
            for (float v : values) {
                char a[64], b[64];
                // With a precision given, to_chars prints as printf would, not the shortest exact
                // text: in the general format 1234567 becomes 1.23457e+06 at precision 6 and
                // 1234567 at 7.
                auto ra = std::to_chars(a, a + sizeof a, v, format, precision);
                auto rb = CFloatToChars(b, b + sizeof b, v, format, precision);
                ASSERT_EQ(rb.ec, std::errc());
                EXPECT_EQ(std::string(a, ra.ptr), std::string(b, rb.ptr)) << v;
            }
        }
    }
    // "123.5" needs five characters and the buffer has three, so the call must report the error
    // and not cut the text short.
    char tiny[3];
    EXPECT_EQ(CFloatToChars(tiny, tiny + sizeof tiny, 123.5f, std::chars_format::general, 7).ec,
              std::errc::value_too_large);
}

TEST(FloatCharsTest, ParsesAsFromChars) {
    const char* texts[] = {"0", "-0", "1.5", "-2.25e3", ".5", "5.", "1e-3", "3.4e38", "1e39", "-1e39", "inf", "nan",
                           "12abc", "", "-", "+1", " 1", "\t2", "0x10", "-0x1", "abc", "e5", "1e", "1.5.5"};
    for (const char* t : texts) {
        std::string s = t;
        float a = 42.0f, b = 42.0f;
        auto ra = std::from_chars(s.data(), s.data() + s.size(), a);
        auto rb = CFloatFromChars(s.data(), s.data() + s.size(), b);
        EXPECT_EQ(ra.ec, rb.ec) << '"' << t << '"';
        // The end pointer must match as well, since callers use it to find leftover text: "12abc"
        // stops after 2 characters and "1.5.5" after 3.
        EXPECT_EQ(ra.ptr - s.data(), rb.ptr - s.data()) << '"' << t << '"';
        // A NaN is unequal to itself, so a == a leaves it out of the value comparison; its error
        // code and end are still compared above.
        if (ra.ec == std::errc() && a == a) {
            EXPECT_EQ(a, b) << '"' << t << '"';
        }
    }
}

}  // namespace
}  // namespace sk
