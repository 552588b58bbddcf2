#pragma once
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace sk {

// Numbers as text, always with '.' as the decimal mark, whatever the locale.
std::string Str(float v);       // 7 significant digits, no trailing zeros: 7, 7.1, 8.900001
std::string Str(double v);
std::string Str(int v);
std::string Str(long v);
std::string Str(long long v);
std::string Str(unsigned v);
std::string Str(unsigned long v);
std::string Str(bool v);
inline std::string Str(const std::string& s) { return s; }
inline std::string Str(std::string_view s) { return std::string(s); }
inline std::string Str(const char* s) { return s; }
std::string FormatOneDecimal(float v);  // "{0:0.0}"
std::string FormatD2(int v);            // "{0:D2}"

template <class... Args>
std::string Concat(const Args&... args) {
    std::string out;
    ((out += Str(args)), ...);
    return out;
}

std::vector<std::string> Split(std::string_view text, char sep);
std::string Join(const std::vector<std::string>& parts, std::string_view sep);
bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);
// Parses a whole int or float; false when the text is not one.
bool ParseInt(std::string_view s, int& out);
bool ParseFloat(std::string_view s, float& out);

}  // namespace sk
