#include "platform/core/FloatChars.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {

namespace {

// Every power of ten a double holds exactly.
constexpr std::array<double, 23> kPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// "d.ddde±xx" of `value` with `precision` digits after the point, worked out in integers when
// shifting the value's digits before the point is exact in a double: then rounding that to a
// whole number, halves to even, is the correct rounding the library gives, at a fraction of its
// cost. Null where that does not hold or the text does not fit.
char* ExactScientific(char* first, char* last, double value, int precision) {
    const int count = precision + 1;
    if (count < 1 || count > 17 || !std::isfinite(value) || value == 0.0) return nullptr;
    const double magnitude = std::fabs(value);
    const double lowest = kPowersOfTen[static_cast<std::size_t>(count - 1)];
    const double highest = kPowersOfTen[static_cast<std::size_t>(count)];
    // The shift that brings `count` digits before the point; judged on rounded products, so
    // checked below once the product is known to be exact.
    std::size_t shift = 0;
    while (shift + 1 < kPowersOfTen.size() && magnitude * kPowersOfTen[shift] < lowest) ++shift;
    const double scaled = magnitude * kPowersOfTen[shift];
    if (std::fma(magnitude, kPowersOfTen[shift], -scaled) != 0.0 || scaled < lowest ||
        scaled >= highest) {
        return nullptr;
    }
    auto digits = static_cast<std::uint64_t>(std::nearbyint(scaled));
    int exponent = count - 1 - static_cast<int>(shift);
    if (static_cast<double>(digits) >= highest) {
        digits /= 10;
        ++exponent;
    }
    char text[32];
    char* at = text + sizeof text;
    for (int i = 0; i < count; ++i, digits /= 10) *--at = static_cast<char>('0' + digits % 10);
    const int exponentDigits = std::abs(exponent) >= 100 ? 3 : 2;
    const std::ptrdiff_t length =
        (value < 0 ? 1 : 0) + count + (count > 1 ? 1 : 0) + 2 + exponentDigits;
    if (length > last - first) return nullptr;
    char* out = first;
    if (value < 0) *out++ = '-';
    *out++ = *at++;
    if (count > 1) {
        *out++ = '.';
        for (; at != text + sizeof text; ++at) *out++ = *at;
    }
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    for (int place = exponentDigits - 1, rest = std::abs(exponent); place >= 0; --place) {
        out[place] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    return out + exponentDigits;
}

}  // namespace

#if defined(__cpp_lib_to_chars)

std::to_chars_result ScientificChars(char* first, char* last, double value, int precision) {
    if (char* end = ExactScientific(first, last, value, precision)) return {end, std::errc()};
    return std::to_chars(first, last, value, std::chars_format::scientific, precision);
}

std::to_chars_result ShortestScientificChars(char* first, char* last, double value) {
    return std::to_chars(first, last, value, std::chars_format::scientific);
}

std::to_chars_result ShortestScientificChars(char* first, char* last, float value) {
    return std::to_chars(first, last, value, std::chars_format::scientific);
}

std::from_chars_result ParseDoubleChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}

#else

namespace {

std::to_chars_result Written(char* first, char* last, int length) {
    if (length < 0 || length >= last - first) return {last, std::errc::value_too_large};
    return {first + length, std::errc()};
}

template <class T>
T Read(const char* text);
template <>
double Read(const char* text) {
    return std::strtod(text, nullptr);
}
template <>
float Read(const char* text) {
    return std::strtof(text, nullptr);
}

// The fewest digits after the point that read back as the same value of type T.
template <class T>
std::to_chars_result Shortest(char* first, char* last, T value) {
    char text[40];
    for (int precision = 0;; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision, static_cast<double>(value));
        if (precision >= 17 || Read<T>(text) == value) {
            return Written(
                first, last,
                std::snprintf(first, static_cast<std::size_t>(last - first), "%s", text));
        }
    }
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::to_chars_result ScientificChars(char* first, char* last, double value, int precision) {
    if (char* end = ExactScientific(first, last, value, precision)) return {end, std::errc()};
    return Written(
        first, last,
        std::snprintf(first, static_cast<std::size_t>(last - first), "%.*e", precision, value));
}

std::to_chars_result ShortestScientificChars(char* first, char* last, double value) {
    return Shortest(first, last, value);
}

std::to_chars_result ShortestScientificChars(char* first, char* last, float value) {
    return Shortest(first, last, value);
}

std::from_chars_result ParseDoubleChars(const char* first, const char* last, double& value) {
    // strtod also reads what from_chars does not: white space, '+' and hexadecimal.
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    const bool hex =
        last - digits > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
    if (digits == last || (!IsDigit(*digits) && *digits != '.' && *digits != 'i' &&
                           *digits != 'I' && *digits != 'n' && *digits != 'N')) {
        return {first, std::errc::invalid_argument};
    }
    const std::string text(first, hex ? digits + 1 : last);
    char* end = nullptr;
    const double read = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    value = read;
    return {first + (end - text.c_str()), std::errc()};
}

#endif

}  // namespace platform
