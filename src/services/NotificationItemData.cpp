#include "services/NotificationItemData.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Korvalo::Game::Notification {

namespace {

struct ZonedTimeOfDay {
    int hour;
    int minute;
    int second;
    int offsetHours;
};

// A number of exactly `digits` ASCII digits at `at`, at most `max`.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t digits, int max) {
    if (at + digits > text.size()) return std::nullopt;
    int value = 0;
    for (char c : text.substr(at, digits)) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value <= max ? std::optional<int>(value) : std::nullopt;
}

// "HH:mm:ss z", read the same in every culture: two-digit fields, one space, then the offset
// as a sign and one or two digits of hours ("+7", "-05").
std::optional<ZonedTimeOfDay> ParseZonedTime(std::string_view text) {
    constexpr int kMaxOffsetHours = 14;
    if (text.size() < 11 || text[2] != ':' || text[5] != ':' || text[8] != ' ') return std::nullopt;
    const auto hour = Digits(text, 0, 2, 23);
    const auto minute = Digits(text, 3, 2, 59);
    const auto second = Digits(text, 6, 2, 59);
    const char sign = text[9];
    const std::size_t offsetDigits = text.size() - 10;
    if (!hour || !minute || !second || (sign != '+' && sign != '-') || offsetDigits > 2)
        return std::nullopt;
    const auto offset = Digits(text, 10, offsetDigits, kMaxOffsetHours);
    if (!offset) return std::nullopt;
    return ZonedTimeOfDay{*hour, *minute, *second, sign == '-' ? -*offset : *offset};
}

// Further ahead than any time the calendar holds (about 317,000 years), yet far inside an int64.
constexpr double kMaxMilliseconds = 1e16;

// "20:00:00 +7", as the time is read: the zone is written after a plus sign whatever its sign.
std::string ZonedText(const std::string& dateTime, int timeZone) {
    return dateTime + " +" + std::to_string(timeZone);
}

// Seconds the local clock is ahead of universal time, to the minute.
std::int64_t LocalOffsetSeconds(const platform::WallClock& clock) {
    const auto utcSeconds =
        std::chrono::floor<std::chrono::seconds>(clock.UtcNow().time_since_epoch()).count();
    const platform::LocalDateTime utc = platform::AddSeconds({1970, 1, 1, 0, 0, 0}, utcSeconds);
    const double ahead = platform::SecondsBetween(utc, clock.LocalNow());
    return std::llround(ahead / 60.0) * 60;
}

}  // namespace

std::pair<bool, platform::LocalDateTime> NotificationItemData::GetScheduledTime(
    const platform::WallClock& clock) const {
    const platform::LocalDateTime now = clock.LocalNow();
    switch (timeType) {
        case TimeType::AfterMinutes: {
            // Each amount is at most a float's largest, so none of the products overflows a
            // double; a sum past the calendar's end cannot be rounded into an int64 at all.
            const double parts[] = {hours * 3'600'000.0, minutes * 60'000.0, seconds * 1'000.0};
            std::int64_t milliseconds = 0;
            for (const double part : parts) {
                if (!(std::fabs(part) <= kMaxMilliseconds)) return {false, now};
                milliseconds += std::llround(part);
            }
            const std::int64_t wholeSeconds =
                milliseconds >= 0 ? milliseconds / 1000 : -((-milliseconds + 999) / 1000);
            const platform::LocalDateTime due = platform::AddSeconds(now, wholeSeconds);
            if (!platform::IsValid(due)) return {false, now};
            return {true, due};
        }
        case TimeType::DailyTime: {
            const std::string text = ZonedText(dateTime, timeZone);
            const auto parsed = ParseZonedTime(text);
            if (!parsed) {
                throw std::invalid_argument("String '" + text +
                                            "' was not recognized as a valid DateTime.");
            }
            const platform::LocalDateTime inZone{now.year,     now.month,      now.day,
                                                 parsed->hour, parsed->minute, parsed->second};
            const platform::LocalDateTime local = platform::AddSeconds(
                inZone, LocalOffsetSeconds(clock) - std::int64_t{parsed->offsetHours} * 3600);
            return {true, now < local ? local : platform::AddSeconds(local, 86400)};
        }
        case TimeType::DailyDateTime:
        case TimeType::ExactlyDateTime:
            break;
    }
    return {true, now};
}

std::optional<std::string> NotificationItemData::UnreadableDailyField() const {
    if (timeType != TimeType::DailyTime || ParseZonedTime(ZonedText(dateTime, timeZone))) {
        return std::nullopt;
    }
    return ParseZonedTime(ZonedText(dateTime, 0)) ? "timeZone" : "dateTime";
}

}  // namespace Korvalo::Game::Notification
