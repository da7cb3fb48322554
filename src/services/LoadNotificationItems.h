#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "services/NotificationItemData.h"

namespace platform {
class Log;
}

namespace Korvalo::Game::Notification {

// Reads reminder definitions from a JSON file {"reminders": [ ... ]}, each with
//   name, title, id, description, timeType ("AfterMinutes", "DailyTime", "DailyDateTime",
//   "ExactlyDateTime"), and as its type needs: hours, minutes, seconds (default 0), dateTime
//   (required for DailyTime), timeZone (default 7), smallIconId, largeIconId (default "").
// Throws CatalogError naming the file, the entry and the field of the first fault, or the file
// when it holds more than kMaxNotificationItems definitions. A definition of a type with no time
// rule of its own, and a DailyTime whose time does not read (which ends each pass of a pause
// there), get a warning in the log naming the file, the entry and the field.
inline constexpr std::size_t kMaxNotificationItems = 1000;
std::vector<NotificationItemData> LoadNotificationItems(const std::filesystem::path& file,
                                                        platform::Log& log);

}  // namespace Korvalo::Game::Notification
