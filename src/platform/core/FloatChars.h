#pragma once

#include <charconv>
#include <cstdint>

namespace platform {

// Locale-independent floating-point text, as std::to_chars and std::from_chars write and read
// it. The web build's libc++ has no floating-point overloads of those; there the same text comes
// from printf's correctly rounded "%e" and strtod.

// "d.ddde±xx" with `precision` digits after the point, rounded to nearest.
std::to_chars_result ScientificChars(char* first, char* last, double value, int precision);

// Significant digits as one whole number and the power of ten of the first digit: 1234.5 to
// four digits is {1234, 3}; zero is {0, 0}.
struct ScientificDecimal {
    std::uint64_t digits = 0;
    int exponent = 0;
};
// The `count` (1 to 17) digits of |value| (finite) that ScientificChars writes with `count` - 1
// after the point, without the text.
ScientificDecimal ScientificDigits(double value, int count);
// The shortest "d.ddde±xx" that reads back as `value` (as a float for the float overload).
std::to_chars_result ShortestScientificChars(char* first, char* last, double value);
std::to_chars_result ShortestScientificChars(char* first, char* last, float value);
// A decimal number ([-]digits[.digits][e[±]digits], "inf", "nan") at the start of the text; no
// leading white space or '+'. `ec` is std::errc::invalid_argument when there is none.
std::from_chars_result ParseDoubleChars(const char* first, const char* last, double& value);

}  // namespace platform
