/*
 * Converts between LocalDateTime and a fixed 19-character text. Parsing checks the length and
 * separators, then the digits, then the calendar, and gives nullopt at the first check that fails;
 * nothing is thrown for malformed text.
 */
#include "platform/services/Timestamp.h"

#include <fmt/format.h>

namespace platform {
namespace {

// Reads `count` ASCII digits at text[pos...]; nullopt if any is not a digit.
std::optional<int> Digits(std::string_view text, std::size_t pos, std::size_t count) {
    // Does no bounds check of its own: the caller must make sure that pos + count lies within
    // text.
    int value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::string FormatTimestamp(const LocalDateTime& time) {
    // Adding zero seconds normalises the fields: 23:59:60 becomes 00:00:00 of the next day.
    const LocalDateTime t = IsValid(time) ? time : AddSeconds(time, 0);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour,
                       t.minute, t.second);
}

std::optional<LocalDateTime> ParseTimestamp(std::string_view text) {
    // YYYY-MM-DD HH:MM:SS
    // 0123456789012345678
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    const auto year = Digits(text, 0, 4);
    const auto month = Digits(text, 5, 2);
    const auto day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2);
    const auto minute = Digits(text, 14, 2);
    const auto second = Digits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) {
        return std::nullopt;
    }
    const LocalDateTime result{*year, *month, *day, *hour, *minute, *second};
    // Digits alone would let 2026-02-30 or 24:00:00 through; the range check turns them away.
    if (!IsValid(result)) {
        return std::nullopt;
    }
    return result;
}

}  // namespace platform
