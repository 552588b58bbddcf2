/*
 * Turns numbers into text and back, and cuts and joins strings. Float output goes through seven
 * significant digits before any further shaping, and the parsers accept a string only when the
 * number fills it.
 */
#include "platform/core/Text.h"

#include "platform/core/FloatChars.h"
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace sk {

std::string Str(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // Shortest of %.{1..7}g that survives, then the full 7 digits: as a float prints.
    char buf[64];
    std::to_chars_result r = FloatToChars(buf, buf + sizeof buf, v, std::chars_format::general, 7);
    std::string s(buf, r.ptr);
    // to_chars general may use exponent for large/small values; keep it, but trim zeros in mantissa.
    auto e = s.find('e');
    std::string mant = e == std::string::npos ? s : s.substr(0, e);
    std::string expo = e == std::string::npos ? "" : s.substr(e);
    // Zeros are cut only after a decimal point, or 100 would become 1.
    if (mant.find('.') != std::string::npos) {
        while (!mant.empty() && mant.back() == '0') mant.pop_back();
        if (!mant.empty() && mant.back() == '.') mant.pop_back();
    }
    // Ten million needs an eighth digit, so it arrives here as 1e+07 and leaves as 1E+07.
    if (!expo.empty()) {
        // "e+07" -> "E+07"
        expo[0] = 'E';
    }
    if (mant == "-0") mant = "0";
    return mant + expo;
}

std::string Str(double v) { return Str(static_cast<float>(v)); }
std::string Str(int v) { return std::to_string(v); }
std::string Str(long v) { return std::to_string(v); }
std::string Str(long long v) { return std::to_string(v); }
std::string Str(unsigned v) { return std::to_string(v); }
std::string Str(unsigned long v) { return std::to_string(v); }
std::string Str(bool v) { return v ? "True" : "False"; }

std::string FormatOneDecimal(float v) {
    // Round to 7 significant digits first (as the float prints), then to one decimal, half away from zero.
    char buf[64];
    std::to_chars_result r = FloatToChars(buf, buf + sizeof buf, v, std::chars_format::scientific, 6);
    *r.ptr = '\0';
    // 0.35f is stored as about 0.34999999. Seven digits make it 0.35, which scales to 3.5 and
    // rounds to 4, giving 0.4; rounding the stored value directly would give 0.3.
    double d = std::strtod(buf, nullptr);
    double scaled = std::round(std::fabs(d) * 10.0);  // std::round is half away from zero
    long long whole = static_cast<long long>(scaled);
    // -0.04 scales to zero and prints as 0.0, without a sign.
    bool negative = d < 0 && whole != 0;
    std::string out = (negative ? "-" : "") + std::to_string(whole / 10) + "." + std::to_string(whole % 10);
    return out;
}

std::string FormatD2(int v) {
    char buf[32];
    // The sign would count toward the width of two, so it is written apart: -5 gives -05.
    if (v < 0) std::snprintf(buf, sizeof buf, "-%02d", -v);
    else std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

std::vector<std::string> Split(std::string_view text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    // Running one past the end emits the last piece, so empty text gives one empty string and a,,b
    // gives three pieces.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == sep) {
            out.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

std::string Join(const std::vector<std::string>& parts, std::string_view sep) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += sep;
        out += parts[i];
    }
    return out;
}

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool EndsWith(std::string_view s, std::string_view x) {
    // Length is checked first, because the unsigned subtraction would wrap.
    return s.size() >= x.size() && s.substr(s.size() - x.size()) == x;
}

bool ParseInt(std::string_view s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars stops at the first character that does not fit, so 12px parses 12 but fails the
    // end check; out is then already overwritten.
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty();
}

bool ParseFloat(std::string_view s, float& out) {
    auto r = FloatFromChars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty();
}

}  // namespace sk
