#pragma once

#include <charconv>

namespace platform {

// Floating-point std::from_chars/std::to_chars for every standard library the game is built with:
// the library's own where it has them, else a portable version on strtod/snprintf that reads and
// writes "." whatever the process's locale says. Same contract as the std functions: no leading
// whitespace or '+', "inf"/"nan" accepted, out-of-range leaves the value untouched.
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value);

// The shortest text that reads back as the same value, fixed or scientific, whichever is shorter.
std::to_chars_result FloatToChars(char* first, char* last, float value);
std::to_chars_result FloatToChars(char* first, char* last, double value);
// Scientific notation with `precision` digits after the point ("1.50e+01").
std::to_chars_result FloatToCharsScientific(char* first, char* last, double value, int precision);

// The portable versions, always built so that they can be checked against the library's.
namespace portable {
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value);
std::to_chars_result FloatToChars(char* first, char* last, float value);
std::to_chars_result FloatToChars(char* first, char* last, double value);
std::to_chars_result FloatToCharsScientific(char* first, char* last, double value, int precision);
} // namespace portable

} // namespace platform
