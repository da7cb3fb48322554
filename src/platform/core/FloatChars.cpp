#include "platform/core/FloatChars.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {

#if defined(__cpp_lib_to_chars)

std::to_chars_result ScientificChars(char* first, char* last, double value, int precision) {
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
