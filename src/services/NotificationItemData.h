#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/services/WallClock.h"
#include "services/TimeType.h"

namespace Korvalo::Game::Notification {

// One reminder: what it shows and when, by its time type.
struct NotificationItemData {
    std::string name;  // the definition's own name, for messages
    std::string title;
    int id = 0;  // the definition's identifier; scheduling does not use it
    std::string description;
    TimeType timeType = TimeType::AfterMinutes;
    float hours = 0.0f;  // AfterMinutes: added to now, then the minutes, then the seconds
    float minutes = 0.0f;
    float seconds = 0.0f;
    std::string dateTime;  // DailyTime: "HH:mm:ss", 24-hour clock
    int timeZone = 7;      // DailyTime: the whole-hour UTC offset dateTime is meant in
    std::string smallIconId;
    std::string largeIconId;

    // (available, local delivery time). AfterMinutes: now plus the three amounts, each rounded
    // to whole milliseconds (the time keeps whole seconds); not available when that time is
    // past the calendar's last year (9999). DailyTime: today's dateTime in timeZone's offset, as
    // local time, or tomorrow's once that moment has come. The other two types have no rule of
    // their own and answer now. Throws std::invalid_argument with the parser's message when a
    // DailyTime's text and zone do not read as "HH:mm:ss z".
    [[nodiscard]] std::pair<bool, platform::LocalDateTime> GetScheduledTime(
        const platform::WallClock& clock) const;

    // For a DailyTime whose time would not read, the field at fault: "dateTime", or "timeZone"
    // (negative, or more than 14 hours); none otherwise.
    [[nodiscard]] std::optional<std::string> UnreadableDailyField() const;
};

}  // namespace Korvalo::Game::Notification
