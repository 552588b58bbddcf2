/*
 * Converts floats to and from text, picking the C library versions when built with libc++ and the
 * std::to_chars family elsewhere. The C versions return the same kind of results and reject input
 * that strtof would take but from_chars does not.
 */
#include "platform/core/FloatChars.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace sk {

std::to_chars_result FloatToChars(char* first, char* last, float v, std::chars_format format, int precision) {
#if defined(_LIBCPP_VERSION)
    return CFloatToChars(first, last, v, format, precision);
#else
    return std::to_chars(first, last, v, format, precision);
#endif
}

std::from_chars_result FloatFromChars(const char* first, const char* last, float& out) {
#if defined(_LIBCPP_VERSION)
    return CFloatFromChars(first, last, out);
#else
    return std::from_chars(first, last, out);
#endif
}

std::to_chars_result CFloatToChars(char* first, char* last, float v, std::chars_format format, int precision) {
    const char* pattern = format == std::chars_format::scientific ? "%.*e"
                          : format == std::chars_format::fixed    ? "%.*f"
                                                                  : "%.*g";
    // Room for the largest float in fixed form: sign, 39 digits, point and 86 decimals make 127
    // characters plus the terminator. Longer output is reported as value_too_large.
    char buf[128];
    int n = std::snprintf(buf, sizeof buf, pattern, precision, static_cast<double>(v));
    if (n < 0 || n >= static_cast<int>(sizeof buf) || n > last - first) return {last, std::errc::value_too_large};
    // Copied without the terminator, as to_chars writes none; the caller uses the returned end.
    for (int i = 0; i < n; ++i) first[i] = buf[i];
    return {first + n, std::errc()};
}

// strtof also takes leading blanks, a '+' and hexadecimal, which from_chars refuses.
std::from_chars_result CFloatFromChars(const char* first, const char* last, float& out) {
    const std::from_chars_result invalid{first, std::errc::invalid_argument};
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (digits == last) return invalid;
    char c = *digits;
    // Letters i and n let "inf" and "nan" through to strtof, while " 1" and "+1" stop here.
    if (!(c == '.' || (c >= '0' && c <= '9') || c == 'i' || c == 'I' || c == 'n' || c == 'N')) return invalid;
    if (last - digits >= 2 && c == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        out = first == digits ? 0.0f : -0.0f;  // from_chars reads the "0" and stops at the 'x'
        return {digits + 1, std::errc()};
    }
    // strtof needs a terminated string, which the range from first to last need not be.
    std::string text(first, last);
    char* end = nullptr;
    // strtof sets errno on a range error but does not clear it, so an old ERANGE would be mistaken
    // for a new one.
    errno = 0;
    float v = std::strtof(text.c_str(), &end);
    // Catches text that passed the first-character test but holds no number, such as "nope".
    if (end == text.c_str()) return invalid;
    const char* stop = first + (end - text.c_str());
    // The end of the number is still reported, but out keeps its old value, as it does for invalid
    // input.
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    out = v;
    return {stop, std::errc()};
}

}  // namespace sk
