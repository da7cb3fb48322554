#include "platform/core/FloatChars.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/BitCast.h"
#include "platform/core/PowersOfTen.h"

namespace platform {

namespace {

__extension__ using Wide = unsigned __int128;

// Every power of ten below 2^128, and every one a double holds exactly.
constexpr const auto& kWidePowers = kPowersOfTen<Wide, 39>;
constexpr const auto& kDoublePowers = kPowersOfTen<double, 23>;

int BitWidth(Wide value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return high != 0 ? 64 + static_cast<int>(std::bit_width(high))
                     : static_cast<int>(std::bit_width(static_cast<std::uint64_t>(value)));
}

// mantissa × 2^binary × 10^shift as a whole number and the `cut` of ExactDigits, in a division;
// false where a number on the way would not fit. Apart from the usual case to keep that lean.
[[gnu::noinline]] bool DividedDigits(std::uint64_t mantissa, int binary, int shift, Wide& whole,
                                     int& cut) {
    const Wide power = kWidePowers[static_cast<std::size_t>(std::abs(shift))];
    const Wide scale = shift >= 0 ? power : 1;
    const Wide divisor = shift >= 0 ? 1 : power;
    const int up = std::max(binary, 0);
    const int down = std::max(-binary, 0);
    if (static_cast<int>(std::bit_width(mantissa)) + up + BitWidth(scale) > 128 ||
        BitWidth(divisor) + down > 128) {
        return false;
    }
    const Wide numerator = (Wide{mantissa} << up) * scale;
    const Wide denominator = divisor << down;
    whole = numerator / denominator;
    const Wide rest = numerator - whole * denominator;
    cut = rest < denominator - rest ? -1 : rest > denominator - rest ? 1 : 0;
    return true;
}

// `count` significant digits of `magnitude` (finite, above 0) rounded to nearest, ties to even,
// worked out exactly in 128-bit integers: the digits a correctly rounding library gives, at a
// fraction of its cost. False where a number on the way would not fit: far from 1 (below about
// 1e-20 at fifteen digits, above about 1e38).
bool ExactDigits(double magnitude, int count, ScientificDecimal& decimal) {
    const auto bits = BitCast<std::uint64_t>(magnitude);
    // magnitude = mantissa × 2^binary, the mantissa odd.
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int binary = -1074;
    if (const auto biased = static_cast<int>(bits >> 52); biased != 0) {
        mantissa |= std::uint64_t{1} << 52;
        binary = biased - 1075;
    }
    const int zeros = std::countr_zero(mantissa);
    mantissa >>= zeros;
    binary += zeros;
    const auto mantissaWidth = static_cast<int>(std::bit_width(mantissa));
    const int up = std::max(binary, 0);
    const int down = std::max(-binary, 0);
    // The magnitude is at least 2^top, so its power of ten is floor(top × log10 2) (exactly
    // this, for every exponent a double has) or one more: told apart here where that power is
    // a double, else by the loop stepping up.
    int exponent = ((binary + mantissaWidth - 1) * 78913) >> 18;
    if (exponent >= -1 && exponent + 1 < static_cast<int>(kDoublePowers.size()) &&
        magnitude >= kDoublePowers[static_cast<std::size_t>(exponent + 1)]) {
        ++exponent;
    }
    for (;;) {
        const int shift = count - 1 - exponent;  // brings `count` digits before the point
        const auto places = static_cast<std::size_t>(std::abs(shift));
        if (places >= kWidePowers.size()) return false;
        const Wide power = kWidePowers[places];
        Wide whole = 0;
        int cut = -1;  // what is cut off against half a unit: -1 less, 0 a tie, 1 more
        if (shift >= 0 && places < 20 && down < 64) {
            // The usual case. The magnitude is below 10^18 here, so it and 10^shift are 64-bit
            // numbers; their product goes down the powers of two by a shift.
            const Wide scaled = Wide{mantissa << up} * static_cast<std::uint64_t>(power);
            whole = scaled >> down;
            if (down > 0) {
                const std::uint64_t rest =
                    static_cast<std::uint64_t>(scaled) & ((std::uint64_t{1} << down) - 1);
                const std::uint64_t half = std::uint64_t{1} << (down - 1);
                cut = rest < half ? -1 : rest > half ? 1 : 0;
            }
        } else if (!DividedDigits(mantissa, binary, shift, whole, cut)) {
            return false;
        }
        if (whole >= kWidePowers[static_cast<std::size_t>(count)]) {
            ++exponent;
            continue;
        }
        if (cut > 0 || (cut == 0 && (whole & 1) != 0)) ++whole;
        // 9.996 to three digits rounds up into the next power: 1.00e+01.
        if (whole == kWidePowers[static_cast<std::size_t>(count)]) {
            whole /= 10;
            ++exponent;
        }
        decimal = {static_cast<std::uint64_t>(whole), exponent};
        return true;
    }
}

// "%.*e" as the library writes it.
std::to_chars_result LibraryScientific(char* first, char* last, double value, int precision);

}  // namespace

ScientificDecimal ScientificDigits(double value, int count) {
    ScientificDecimal decimal;
    const double magnitude = std::fabs(value);
    if (magnitude == 0.0 || ExactDigits(magnitude, count, decimal)) return decimal;
    char text[32];
    const char* end = LibraryScientific(text, text + sizeof text, magnitude, count - 1).ptr;
    const char* at = text;
    for (; at != end && *at != 'e'; ++at) {
        if (*at != '.') decimal.digits = decimal.digits * 10 + static_cast<unsigned>(*at - '0');
    }
    std::from_chars(at + (at[1] == '+' ? 2 : 1), end, decimal.exponent);
    return decimal;
}

std::to_chars_result ScientificChars(char* first, char* last, double value, int precision) {
    if (precision < 0 || precision > 16 || !std::isfinite(value)) {
        return LibraryScientific(first, last, value, precision);
    }
    const int count = precision + 1;
    ScientificDecimal decimal = ScientificDigits(value, count);
    char digits[17];
    for (int place = count - 1; place >= 0; --place, decimal.digits /= 10) {
        digits[place] = static_cast<char>('0' + decimal.digits % 10);
    }
    const bool minus = std::signbit(value);
    const int exponentDigits = std::abs(decimal.exponent) >= 100 ? 3 : 2;
    const std::ptrdiff_t length =
        (minus ? 1 : 0) + count + (count > 1 ? 1 : 0) + 2 + exponentDigits;
    if (length > last - first) return {last, std::errc::value_too_large};
    char* out = first;
    if (minus) *out++ = '-';
    *out++ = digits[0];
    if (count > 1) {
        *out++ = '.';
        out = std::copy(digits + 1, digits + count, out);
    }
    *out++ = 'e';
    *out++ = decimal.exponent < 0 ? '-' : '+';
    for (int place = exponentDigits - 1, rest = std::abs(decimal.exponent); place >= 0; --place) {
        out[place] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    return {out + exponentDigits, std::errc()};
}

#if defined(__cpp_lib_to_chars)

namespace {

std::to_chars_result LibraryScientific(char* first, char* last, double value, int precision) {
    return std::to_chars(first, last, value, std::chars_format::scientific, precision);
}

}  // namespace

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

std::to_chars_result LibraryScientific(char* first, char* last, double value, int precision) {
    return Written(
        first, last,
        std::snprintf(first, static_cast<std::size_t>(last - first), "%.*e", precision, value));
}

}  // namespace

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
