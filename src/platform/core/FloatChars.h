#pragma once
#include <charconv>

namespace sk {

// Float to and from text as std::to_chars / std::from_chars do. libc++ (the web's C++ library)
// has them for integers only; there the C library does the work (the C* pair below), in the
// "C" locale that a browser module always runs in.
std::to_chars_result FloatToChars(char* first, char* last, float v, std::chars_format format, int precision);
std::from_chars_result FloatFromChars(const char* first, const char* last, float& out);

std::to_chars_result CFloatToChars(char* first, char* last, float v, std::chars_format format, int precision);
std::from_chars_result CFloatFromChars(const char* first, const char* last, float& out);

}  // namespace sk
