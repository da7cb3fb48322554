#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

// Local civil time, broken down. A clock reading keeps the part of its second; saved stamps
// (FormatTimestamp) hold whole seconds.
struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int nanosecond = 0;  // 0..999'999'999

    auto operator<=>(const LocalDateTime&) const = default;
};

// The wall clock: universal and local now. Headless runs and tests use a settable fake.
class WallClock {
  public:
    virtual ~WallClock() = default;
    [[nodiscard]] virtual std::chrono::system_clock::time_point UtcNow() const = 0;
    [[nodiscard]] virtual LocalDateTime LocalNow() const = 0;
};

// Seconds from a to b, counting both as the same zone-less local time, with their fractions.
double SecondsBetween(const LocalDateTime& a, const LocalDateTime& b);

// The civil date and time `seconds` after (or, when negative, before) `time`, counted as
// zone-less local time (no daylight-saving jumps). Fields out of range in `time` are carried
// (13th month = January of the next year, 61st second = next minute) before adding; the
// fraction of the second is kept.
LocalDateTime AddSeconds(const LocalDateTime& time, std::int64_t seconds);

// True when every field is in range for the proleptic Gregorian calendar: year 1..9999,
// month 1..12, day within the month (leap years counted), hour 0..23, minute and second 0..59,
// nanosecond 0..999'999'999.
bool IsValid(const LocalDateTime& time);

}  // namespace platform
