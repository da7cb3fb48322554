#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/services/WallClock.h"

namespace platform {

// A culture-independent local timestamp, "2026-12-22 23:20:40": four-digit year, two-digit month,
// day, 24-hour hour, minute and second, one space between date and time, no zone. The game keeps
// its own saved timestamps in this form so a change of the device's language cannot make them
// unreadable.

// Formats `time`, which must satisfy IsValid (years 1..9999); other values are carried into range
// first (see AddSeconds), and years outside 1..9999 give text that ParseTimestamp rejects.
std::string FormatTimestamp(const LocalDateTime& time);

// Parses exactly that form: 19 characters, ASCII digits, every field in range (day within its
// month, leap years counted, second 0..59). No surrounding white space, nothing after it.
std::optional<LocalDateTime> ParseTimestamp(std::string_view text);

}  // namespace platform
